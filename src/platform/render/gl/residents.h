#pragma once

#include <unordered_map>

/// What has been uploaded to the graphics card, kept for as long as it goes on being drawn.
template <typename Key, typename Upload>
class Residents {
public:
    /// A default `Upload` for a key that is not resident; the caller fills it in.
    Upload& Use(const Key& key) {
        Entry& entry = entries_[key];
        entry.idlePictures = 0;
        return entry.upload;
    }

    /// Once for each picture: hands what has been idle for long to `release`, and forgets it.
    template <typename Release>
    void Age(Release release) {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (++entry->second.idlePictures <= kMostIdlePictures) {
                ++entry;
            } else {
                release(entry->second.upload);
                entry = entries_.erase(entry);
            }
        }
    }

private:
    static constexpr int kMostIdlePictures = 300;

    struct Entry {
        Upload upload{};
        int idlePictures = 0;
    };
    std::unordered_map<Key, Entry> entries_;
};

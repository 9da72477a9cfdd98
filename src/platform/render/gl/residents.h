#pragma once

#include <cmath>
#include <unordered_map>

#include "platform/time/game_time.h"

/// What has been uploaded to the graphics card, kept for as long as it goes on being drawn.
template <typename Key, typename Upload>
class Residents {
public:
    /// A default `Upload` for a key that is not resident; the caller fills it in.
    Upload& Use(const Key& key) {
        Entry& entry = entries_[key];
        entry.lastUse = game_time::RealNow();
        return entry.upload;
    }

    /// Once for each picture: hands what has been idle for long to `release`, and forgets it. Answers whether there
    /// was any.
    template <typename Release>
    bool Age(Release release) {
        bool released = false;
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (std::abs(game_time::RealNow() - entry->second.lastUse) <= kMostIdleSeconds) {
                ++entry;
            } else {
                release(entry->second.upload);
                entry = entries_.erase(entry);
                released = true;
            }
        }
        return released;
    }

private:
    static constexpr double kMostIdleSeconds = 5;

    struct Entry {
        Upload upload{};
        double lastUse = 0;
    };
    std::unordered_map<Key, Entry> entries_;
};

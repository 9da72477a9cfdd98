#pragma once

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

/// A new, empty folder that is deleted with all it holds when this is, and also when the process is ended by SIGTERM
/// or SIGINT, which would otherwise leave it, and the save inside, behind.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "trevanok-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path_ = name;
        slot_ = Enlist(path_.c_str());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        // Only now: a signal in the middle of it finishes the work.
        if (slot_) {
            slot_->owner.store(0);
            slot_->taken.store(false);
        }
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    /// What a signal handler may read: no allocation, no lock.
    static constexpr std::size_t kLongestPath = 4096;
    struct Slot {
        std::atomic<bool> taken{false};
        /// A child made by fork that is ended leaves its parent's folders alone.
        std::atomic<pid_t> owner{0};
        std::array<char, kLongestPath> path{};
    };
    static constexpr int kSlots = 16;

    static std::array<Slot, kSlots>& Slots() {
        static std::array<Slot, kSlots> slots;
        return slots;
    }

    /// A folder too many, or too long a name, is only deleted on the ordinary way out.
    static Slot* Enlist(const char* path) {
        static const bool handled = [] {
            for (const int signal : {SIGTERM, SIGINT}) {
                struct sigaction current {};
                // A signal that is ignored, or that someone else handles, is left to them.
                if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
                struct sigaction removing {};
                removing.sa_handler = RemoveAllAndEnd;
                sigemptyset(&removing.sa_mask);
                sigaction(signal, &removing, nullptr);
            }
            return true;
        }();
        (void)handled;
        if (std::strlen(path) >= kLongestPath) return nullptr;
        for (Slot& slot : Slots()) {
            bool expected = false;
            if (slot.taken.load() || !slot.taken.compare_exchange_strong(expected, true)) continue;
            std::strcpy(slot.path.data(), path);
            slot.owner.store(getpid());
            return &slot;
        }
        return nullptr;
    }

    /// Deletes the folders, then lets the signal end the process as it would have, so that whoever sent it sees it.
    static void RemoveAllAndEnd(int signal) {
        const int error = errno;
        for (Slot& slot : Slots()) {
            if (slot.owner.load() == getpid()) RemoveTree(AT_FDCWD, slot.path.data());
        }
        errno = error;
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    /// Only calls that are safe in a signal handler.
    static void RemoveTree(int parent, const char* name) {
        if (unlinkat(parent, name, 0) == 0 || errno != EISDIR) return;
        const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) return;
        // Entries deleted while the folder is read can hide others from that reading: it is read again.
        for (int pass = 0, removed = 1; removed && pass < 4; ++pass) {
            removed = 0;
            lseek(folder, 0, SEEK_SET);
            alignas(dirent64) char entries[4096];
            for (ssize_t count; (count = getdents64(folder, entries, sizeof entries)) > 0;) {
                for (ssize_t at = 0; at < count;) {
                    const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                    at += entry->d_reclen;
                    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
                    RemoveTree(folder, entry->d_name);
                    ++removed;
                }
            }
        }
        close(folder);
        unlinkat(parent, name, AT_REMOVEDIR);
    }

    std::filesystem::path path_;
    Slot* slot_ = nullptr;
};

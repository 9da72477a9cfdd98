#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace files {

using Path = std::filesystem::path;

/// The user's own folder for this game.
Path DefaultDataFolder();
void SetDataFolder(const Path& folder);
/// Where the save, the settings and the key-value store live. It need not exist yet.
const Path& DataFolder();

/// Where the running program finds its assets: see FindAssetFolder, unless another folder was set.
const Path& AssetFolder();
void SetAssetFolder(const Path& folder);
/// The folder "assets" beside a program in a build folder. An installed program has none, and takes the game's folder
/// under the installation's shared data instead, found from its own folder.
Path FindAssetFolder(const Path& programFolder);
/// Only a plain file counts: a folder, a FIFO or a device in its place is as good as missing.
bool AssetExists(const Path& relative);
/// Where a reader that opens the file itself finds it. Throws FatalError when it is missing.
Path PlainAsset(const Path& relative);
/// Throws FatalError when the asset is missing or unreadable.
std::string ReadAsset(const Path& relative);
[[noreturn]] void ThrowMissingAsset(const Path& relative);
/// For an asset whose content makes no sense.
[[noreturn]] void ThrowDamagedAsset(const Path& relative);

/// The whole file, or nothing when there is none. Throws FatalError for one that is there but cannot be read, or is
/// not a plain file, so that nobody takes it for missing and writes over it.
std::optional<std::string> Read(const Path& file);

/// Replaces the file in one step, making its folder if need be: after a crash it is either the old or the new one.
/// A failure keeps the old file, tells the player so (once, until a write of that file works again) and returns false.
bool Write(const Path& file, std::string_view content);

/// Called with each file that `Write` has just put in place, before anything else happens: for tests that stop the
/// game at that instant. An empty one stops the calls.
void WatchWrites(std::function<void(const Path&)> watcher);

/// A file for writing, made new at `file`: whatever stood at that name goes first, and no link is followed, so that
/// one planted there cannot have another file written over. Empty, with errno set, when it cannot be made. Write makes
/// its temporary file with this; a file written bit by bit over a long time (a recording) is made with it too.
using NewFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
NewFile CreateNew(const Path& file);

/// Keeps other copies of the game off the data folder while it lives, with an advisory lock on a file there. A folder
/// that cannot hold the file is not locked: the game then runs, and its writes fail as they would anyway.
class FolderLock {
public:
    /// Throws FatalError when another process holds the folder.
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

/// Copies a file to an unused name in the same folder, such as "save.WORD-1", and returns that. The copy is written as
/// Write writes, so that a crash leaves it whole or not there. Throws FatalError when the copy cannot be made, so that
/// nothing replaces the only one.
Path KeepCopy(const Path& file, std::string_view word);

/// Moves a damaged file, untouched, to an unused name in the same folder and returns that. Throws FatalError when it
/// cannot be moved.
Path SetAside(const Path& file);

}  // namespace files

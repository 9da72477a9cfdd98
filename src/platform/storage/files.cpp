#include "platform/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/log.h"

namespace files {
namespace {

namespace fs = std::filesystem;

Path dataFolder;
Path assetFolder;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

/// Takes over a path that SDL allocated.
Path AdoptPath(char* path, std::string_view failure) {
    if (!path) throw FatalError(std::string(failure));
    Path adopted = Path(path).parent_path();
    SDL_free(path);
    return adopted;
}

[[noreturn]] void ThrowUnreadable(const Path& file) {
    throw FatalError(
        fmt::format("Cannot read {} ({}). Check the file and its permissions.", file.string(), std::strerror(errno)));
}

[[noreturn]] void ThrowBadAsset(const Path& relative, std::string_view fault) {
    const Path file = AssetFolder() / relative;
    throw FatalError(fmt::format("{} is {}. Build or install the game again.", file.string(), fault));
}

bool WriteToDisk(const Path& path, std::string_view content) {
    const OpenFile file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) return false;
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// A rename is only safe from a power cut once its folder is on the disk.
void SyncFolder(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

Path UnusedName(const Path& file, std::string_view word) {
    std::error_code error;
    Path name;
    for (int number = 1; name.empty() || fs::exists(name, error); ++number)
        name = fmt::format("{}.{}-{}", file.string(), word, number);
    return name;
}

}  // namespace

Path DefaultDataFolder() {
    return AdoptPath(SDL_GetPrefPath("", "trevanok"),
                     "Cannot make a folder for saved games. Name one with --data-dir.");
}

void SetDataFolder(const Path& folder) {
    dataFolder = fs::absolute(folder);
}

const Path& DataFolder() {
    if (dataFolder.empty()) dataFolder = DefaultDataFolder();
    return dataFolder;
}

const Path& AssetFolder() {
    if (assetFolder.empty()) {
        assetFolder =
            FindAssetFolder(AdoptPath(SDL_GetBasePath(), "Cannot find the game's own folder. Install the game again."));
    }
    return assetFolder;
}

void SetAssetFolder(const Path& folder) {
    assetFolder = fs::absolute(folder);
}

Path FindAssetFolder(const Path& programFolder) {
    const Path beside = programFolder / "assets";
    const Path installed = (programFolder / TREVANOK_INSTALLED_ASSETS).lexically_normal();
    std::error_code ignored;
    // With neither, errors name the folder beside the program.
    return fs::is_directory(beside, ignored) || !fs::is_directory(installed, ignored) ? beside : installed;
}

bool AssetExists(const Path& relative) {
    std::error_code ignored;
    return fs::is_regular_file(AssetFolder() / relative, ignored);
}

std::string ReadAsset(const Path& relative) {
    auto content = Read(AssetFolder() / relative);
    if (!content) ThrowMissingAsset(relative);
    return std::move(*content);
}

void ThrowMissingAsset(const Path& relative) {
    ThrowBadAsset(relative, "missing");
}

void ThrowDamagedAsset(const Path& relative) {
    ThrowBadAsset(relative, "damaged");
}

std::optional<std::string> Read(const Path& path) {
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) ThrowUnreadable(path);

    std::string content;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        content.append(block.data(), count);
    if (std::ferror(file.get())) ThrowUnreadable(path);
    return content;
}

bool Write(const Path& file, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const Path temporary = Path(file) += ".new";
    // A file that cannot be written is told of once, not at every try, until a write works again.
    static std::set<Path> failing;
    if (WriteToDisk(temporary, content) && std::rename(temporary.c_str(), file.c_str()) == 0) {
        SyncFolder(file.parent_path());
        failing.erase(file);
        return true;
    }
    const int error = errno;
    if (failing.insert(file).second) {
        logging::Tell("Cannot write {} ({}); it stays as it was. Check the folder's free space and permissions.",
                      file.string(), std::strerror(error));
    }
    unlink(temporary.c_str());
    return false;
}

FolderLock::FolderLock(const Path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const Path file = folder / "running.lock";
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder of that name is locked in its stead, so that it cannot turn the check off.
    if (descriptor_ < 0 && errno == EISDIR) descriptor_ = open(file.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return;
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(std::exchange(descriptor_, -1));
    if (error != EWOULDBLOCK) return;
    throw FatalError(fmt::format(
        "Another copy of the game is running on {}. Close it first, or give this one another folder with --data-dir.",
        folder.string()));
}

FolderLock::~FolderLock() {
    // Closing the file is what lets the lock go.
    if (descriptor_ >= 0) close(descriptor_);
}

Path KeepCopy(const Path& file, std::string_view word) {
    const Path kept = UnusedName(file, word);
    std::error_code error;
    fs::copy_file(file, kept, error);
    if (error) {
        // A full disk leaves the copy begun and empty: it would keep nothing, and another would come at every start.
        std::error_code ignored;
        fs::remove(kept, ignored);
        throw FatalError(fmt::format("Cannot keep a copy of {} ({}). Check the folder's free space and permissions.",
                                     file.string(), error.message()));
    }
    SyncFolder(file.parent_path());
    return kept;
}

Path SetAside(const Path& file) {
    std::error_code error;
    const Path kept = UnusedName(file, "damaged");
    fs::rename(file, kept, error);
    if (error) {
        throw FatalError(fmt::format("{} is damaged and cannot be set aside ({}). Move it out of its folder.",
                                     file.string(), error.message()));
    }
    return kept;
}

}  // namespace files

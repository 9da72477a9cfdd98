#include "platform/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/log.h"

namespace files {
namespace {

namespace fs = std::filesystem;

Path dataFolder;
Path assetFolder;
std::function<void(const Path&)> writeWatcher;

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

[[noreturn]] void ThrowUnreadable(const Path& file, int error = errno) {
    throw FatalError(
        fmt::format("Cannot read {} ({}). Check the file and its permissions.", file.string(), std::strerror(error)));
}

/// The nearest folder of `path` that is there but is not a folder.
Path FileInPlaceOfFolder(const Path& path) {
    std::error_code ignored;
    Path folder = path.parent_path();
    while (folder.has_relative_path() && !fs::exists(folder, ignored)) folder = folder.parent_path();
    return folder;
}

/// What a path names, for reading it: nothing, something that is not a plain file (a folder, a FIFO, a device), or a
/// plain file.
enum class Found { Nothing, NotPlain, Plain };

Found Kind(mode_t mode) {
    return S_ISREG(mode) ? Found::Plain : Found::NotPlain;
}

struct Opened {
    Found found = Found::Nothing;
    OpenFile file;
    /// Why there is nothing: no such file, or a file where one of its folders should be.
    int error = ENOENT;
};

/// Every read of a file goes through here. The file is opened without waiting, since a FIFO with no writer would
/// otherwise hold the game for ever, and it is then only kept when it is a plain file.
Opened OpenPlain(const Path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return {.error = errno};
    if (descriptor < 0) ThrowUnreadable(path);
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        ThrowUnreadable(path, error);
    }
    if (Kind(status.st_mode) != Found::Plain) {
        close(descriptor);
        return {.found = Found::NotPlain};
    }
    OpenFile file(fdopen(descriptor, "rb"));
    if (!file) {
        const int error = errno;
        close(descriptor);
        ThrowUnreadable(path, error);
    }
    return {.found = Found::Plain, .file = std::move(file)};
}

/// The content of a plain file; nothing when there is none, and also when something else stands in its place.
std::optional<std::string> ReadPlain(const Path& path, Opened& opened) {
    opened = OpenPlain(path);
    if (!opened.file) return std::nullopt;
    std::string content;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), opened.file.get()))
        content.append(block.data(), count);
    if (std::ferror(opened.file.get())) ThrowUnreadable(path);
    return content;
}

[[noreturn]] void ThrowBadAsset(const Path& relative, std::string_view fault) {
    const Path file = AssetFolder() / relative;
    throw FatalError(fmt::format("{} is {}. Build or install the game again.", file.string(), fault));
}

/// Writes a file that did not exist before: what stood at the path, such as a file left by a write cut short, goes.
bool WriteToDisk(const Path& path, std::string_view content) {
    const NewFile file = CreateNew(path);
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

/// Writes the content beside the file and renames it over the file, making its folder if need be. Returns 0, or the
/// error that left the file as it was.
int Replace(const Path& file, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const Path temporary = Path(file) += ".new";
    errno = 0;
    if (WriteToDisk(temporary, content) && std::rename(temporary.c_str(), file.c_str()) == 0) {
        SyncFolder(file.parent_path());
        return 0;
    }
    // A short write need not say why, and must not pass for a good one.
    const int error = errno ? errno : EIO;
    unlink(temporary.c_str());
    return error;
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
    // As the base-directory convention has it: a variable that is unset, empty or relative is ignored, since a relative
    // one would put the save wherever the game happens to be started from.
    const auto absolute = [](const char* variable) -> std::optional<Path> {
        const char* value = std::getenv(variable);
        if (!value || !Path(value).is_absolute()) return std::nullopt;
        return Path(value);
    };
    if (const auto data = absolute("XDG_DATA_HOME")) return *data / "trevanok";
    if (const auto home = absolute("HOME")) return *home / ".local" / "share" / "trevanok";
    throw FatalError(
        "Cannot find a folder for saved games: HOME names no folder. Set it, or name one with --data-dir.");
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
    struct stat status {};
    return stat((AssetFolder() / relative).c_str(), &status) == 0 && Kind(status.st_mode) == Found::Plain;
}

Path PlainAsset(const Path& relative) {
    if (!AssetExists(relative)) ThrowMissingAsset(relative);
    return AssetFolder() / relative;
}

std::string ReadAsset(const Path& relative) {
    Opened opened;
    auto content = ReadPlain(AssetFolder() / relative, opened);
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
    Opened opened;
    auto content = ReadPlain(path, opened);
    // Taken for missing, either would be written over, or never written.
    if (opened.found == Found::NotPlain) {
        throw FatalError(
            fmt::format("Cannot read {}: it is not a plain file. Move it out of its folder.", path.string()));
    }
    if (opened.error == ENOTDIR) {
        throw FatalError(fmt::format("Cannot read {}: {} is a file, not a folder.", path.string(),
                                     FileInPlaceOfFolder(path).string()));
    }
    return content;
}

NewFile CreateNew(const Path& file) {
    NewFile none(nullptr, std::fclose);
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return none;
    // Made new, a link that appears at the name after the unlink fails it rather than being followed.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return none;
    NewFile made(fdopen(descriptor, "wb"), std::fclose);
    if (!made) {
        const int error = errno;
        close(descriptor);
        errno = error;
    }
    return made;
}

bool Write(const Path& file, std::string_view content) {
    // A file that cannot be written is told of once, not at every try, until a write works again.
    static std::set<Path> failing;
    if (const int error = Replace(file, content)) {
        if (failing.insert(file).second) {
            logging::Tell("Cannot write {} ({}); it stays as it was. Check the folder's free space and permissions.",
                          file.string(), std::strerror(error));
        }
        return false;
    }
    failing.erase(file);
    if (writeWatcher) writeWatcher(file);
    return true;
}

void WatchWrites(std::function<void(const Path&)> watcher) {
    writeWatcher = std::move(watcher);
}

FolderLock::FolderLock(const Path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const Path file = folder / "running.lock";
    // A link of that name is never followed: it could make an empty file wherever it points. It, or a folder of that
    // name, only stands for the data folder, which is locked in its stead, so that neither turns the check off.
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor_ < 0 && (errno == EISDIR || errno == ELOOP)) {
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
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
    const auto content = Read(file);
    const Path kept = UnusedName(file, word);
    if (const int error = content ? Replace(kept, *content) : ENOENT) {
        throw FatalError(fmt::format("Cannot keep a copy of {} ({}). Check the folder's free space and permissions.",
                                     file.string(), std::strerror(error)));
    }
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

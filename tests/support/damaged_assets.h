#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "platform/render/model.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

/// The game's assets as a damaged install has them: some files changed or gone, the rest links to the real ones.
/// The game reads from here while this exists.
class DamagedAssets {
public:
    using Path = std::filesystem::path;

    DamagedAssets() : real_(files::AssetFolder()) {
        Mirror(real_, folder_.Path());
        files::SetAssetFolder(folder_.Path());
    }
    DamagedAssets(const DamagedAssets&) = delete;
    ~DamagedAssets() { files::SetAssetFolder(real_); }

    /// The real file's bytes, for making a damaged copy of them.
    std::string Real(const Path& relative) const {
        std::ifstream file(real_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    /// With nothing, the file is taken away.
    void Replace(const Path& relative, std::optional<std::string_view> content) {
        const Path file = Unlinked(relative);
        if (content) std::ofstream(file, std::ios::binary) << *content;
    }
    /// A FIFO that nothing writes to, in the file's place.
    void ReplaceWithFifo(const Path& relative) { mkfifo(Unlinked(relative).c_str(), 0600); }

private:
    /// Where the file was, with the link to the real one gone and its folders made this copy's own.
    Path Unlinked(const Path& relative) {
        Path folder = folder_.Path();
        for (const Path& part : relative.parent_path()) {
            folder /= part;
            if (!std::filesystem::is_symlink(folder)) continue;
            const Path target = std::filesystem::read_symlink(folder);
            std::filesystem::remove(folder);
            std::filesystem::create_directory(folder);
            Mirror(target, folder);
        }
        std::filesystem::remove(folder / relative.filename());
        // A model read before is read again.
        if (*relative.begin() == "models")
            UnloadModel(relative.lexically_relative("models").replace_extension().string());
        return folder / relative.filename();
    }

    static void Mirror(const Path& from, const Path& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from))
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }

    Path real_;
    TemporaryFolder folder_;
};

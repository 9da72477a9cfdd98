#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/player_info.h"

/// The save file: the record as JSON, enciphered and written as Base64. `path` is always the folder that holds it.
namespace IOhelper {

std::filesystem::path SaveFile(const std::filesystem::path& path);

/// What a read of the file found beside the record.
struct ReadReport {
    bool setAside = false;  ///< The file could not be read at all, and was kept under another name.
    bool misfits = false;   ///< A value of a wrong type was replaced, or one that every save holds was missing.
};

/// What the file holds for the record.
std::string FileText(const PlayerInfo& data);
/// A write that fails keeps the old file, tells the player so and returns false.
bool SetData(const std::filesystem::path& path, const PlayerInfo& data);
/// The record as the file has it, not yet completed or repaired. Nothing when there is no file, or only a damaged one,
/// which is then kept under another name. Throws FatalError for a file that cannot be opened.
std::optional<PlayerInfo> GteData(const std::filesystem::path& path, ReadReport* report = nullptr);

/// Replaces the whole file in one step, making its folder if need be. It fails as `SetData` does.
bool CreateFile(const std::filesystem::path& fileNamePath, std::string_view content);
// These two tell whether the folder is there, or the file gone, afterwards.
bool CreateDiretore(const std::filesystem::path& filename);
bool DeleteFile(const std::filesystem::path& path);
bool GetIsFileExists(const std::filesystem::path& fileName);
bool GetIsDirectoryExists(const std::filesystem::path& directoreNamePath);

}  // namespace IOhelper

namespace save {

std::string ToJson(const PlayerInfo& player);
/// Changes whenever a field of the record changes, and costs far less than the text: cheap enough for every frame.
std::uint64_t Fingerprint(const PlayerInfo& player);
/// Lays the keys of a JSON object over `base`. A number written as text is read as the number; any other value of a
/// wrong type gives its field what a new player has, and sets `misfits`, as do bytes that are no UTF-8 (which are
/// dropped) and a missing key that every save holds. Nothing for a text that is no JSON object.
std::optional<PlayerInfo> FromJson(std::string_view text, PlayerInfo base = {}, bool* misfits = nullptr);

}  // namespace save

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/files.h"

/// Whole files of bytes in the data folder.
namespace tarvok::Archive {

/// Nothing when there is no such file.
inline std::optional<std::string> Read(std::string_view name) {
    return files::Read(files::DataFolder() / name);
}

inline void Save(std::string_view name, std::string_view data) {
    files::Write(files::DataFolder() / name, data);
}

}  // namespace tarvok::Archive

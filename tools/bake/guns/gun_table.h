#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// What the bake needs to know from one row of the gun table.
struct GunRow {
    int id = 0;
    std::string type;
    float interval = 0;    ///< Seconds between shots.
    float reloadTime = 0;  ///< Seconds.
};

std::vector<GunRow> ReadGunTable(const std::filesystem::path& file);

}  // namespace bake

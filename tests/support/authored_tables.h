#pragma once

#include <string>

/// The text of an authored file such as "tables/guns.csv", straight from the source tree.
std::string ReadAuthoredFile(const std::string& file);

/// Puts the real tables and texts into `Data`, without needing any baked asset.
void InstallAuthoredTables();

#pragma once

#include <filesystem>

namespace bake {

/// Contact sheets of the uniforms, the gear as it is carried, the allies and every clip of the soldier.
void SaveFigurePreviews(const std::filesystem::path& folder);

}  // namespace bake

#pragma once

#include <filesystem>

#include "bake/kit/model.h"

namespace bake {

/// Writes a binary glTF file, making its folder if need be, or throws.
///
/// x and the winding are mirrored into glTF's right-handed space, and colours are stored linear. Eased keys become
/// linear ones. A channel that any clip moves is written in every clip, so no clip inherits a pose from the last.
void WriteGlb(const Model& model, const std::filesystem::path& file);

}  // namespace bake

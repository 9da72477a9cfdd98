#pragma once

#include <filesystem>
#include <vector>

#include "bake/places/levels/composer.h"
#include "bake/places/place.h"

namespace bake {

/// For a designer to look at: a contact sheet of the view from every stop that the levels use, with dummies at the
/// posts of the biggest wave there, and a map. It also prints what the place costs to draw.
void WritePreviews(const Place& place, const Model& model, const std::vector<Level>& levels,
                   const std::filesystem::path& folder);

}  // namespace bake

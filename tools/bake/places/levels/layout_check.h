#pragma once

#include <string>
#include <vector>

#include "bake/places/levels/composer.h"
#include "bake/places/scenery/chunks.h"

namespace bake {

/// The most scenery that one view may submit; figures, the gun and the HUD come on top.
inline constexpr ViewCost kViewBudget{.triangles = 9200, .draws = 20};

/// The stops of a walk, in order.
std::vector<Stop> StopsOf(const PlayerPath& path);

/// The most triangles and the most draws of any view on the walk, turned as far as the player can turn.
ViewCost CostliestView(const PlayerPath& path, const ViewMeter& meter);

/// One line for everything that would make the level unfair, impossible or slow; none when it is sound.
std::vector<std::string> FaultsOf(const Level& level, const Survey& survey, const ViewMeter& meter, const Gaits& gaits);

}  // namespace bake

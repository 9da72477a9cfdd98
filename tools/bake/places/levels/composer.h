#pragma once

#include "bake/places/levels/routes.h"
#include "bake/places/levels/survey.h"

namespace bake {

/// The two halves of a level, as they go into the bundles.
struct Level {
    int number = 0;
    PlayerPath path;
    WaveLayout layout;
};

/// Places the enemies that the plan asks for, the same way on every run. Throws when a stop has no room for them.
Level ComposeLevel(const LevelPlan& plan, const PlaceRoutes& place, const Survey& survey);

}  // namespace bake

#pragma once

#include "bake/places/levels/crowding.h"
#include "bake/places/levels/routes.h"
#include "bake/places/levels/survey.h"

namespace bake {

/// The two halves of a level, as they go into the bundles.
struct Level {
    int number = 0;
    PlayerPath path;
    WaveLayout layout;
    std::vector<Vec3> crowdedStops;  ///< Once for each enemy that found no post there and is left out.
};

/// Places the enemies that the plan asks for, the same way on every run.
Level ComposeLevel(const LevelPlan& plan, const PlaceRoutes& place, const Survey& survey, const Gaits& gaits);

}  // namespace bake

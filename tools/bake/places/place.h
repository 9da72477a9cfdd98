#pragma once

#include <string>

#include "bake/kit/rasteriser.h"
#include "bake/places/levels/routes.h"
#include "bake/places/scenery/site.h"
#include "core/levels/level_layout.h"

namespace bake {

/// One of the game's battle scenes.
struct Place {
    std::string name;        ///< Of the scene, its model, its picture and its light file.
    std::string routesFile;  ///< In the authored "levels" folder.
    PlaceLook look;
    /// What the look's sun and sky are multiplied by for the scenery. At night the look itself is brighter and warmer,
    /// in place of the lamps that the figures stand under.
    Color dimming = kWhite;
    Camera postcard;  ///< For the picture in the hub and on the loading screen.
    void (*build)(Site, const PlaceRoutes&) = nullptr;
};

Place Desert();
Place Harbour();
Place SnowBase();
Place OldTown();
Place Refinery();

/// A shot under the place's sky and light.
Shot ShotOf(const PlaceLook& look, const Camera& camera, int width, int height);

}  // namespace bake

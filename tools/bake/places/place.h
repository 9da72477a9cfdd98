#pragma once

#include <string>

#include "bake/kit/rasteriser.h"
#include "bake/places/scenery/site.h"
#include "core/levels/level_layout.h"

namespace bake {

/// One of the game's battle scenes.
struct Place {
    std::string name;        ///< Of the scene, its model, its picture and its light file.
    std::string routesFile;  ///< In the authored "levels" folder.
    PlaceLook look;
    /// The share of the look's sun and sky that the scenery gets. At night figures get more than it does, in place
    /// of the lamps that they stand under.
    float exposure = 1;
    Camera postcard;  ///< For the picture in the hub and on the loading screen.
    void (*build)(Site) = nullptr;
};

Place Desert();
Place Harbour();
Place SnowBase();
Place OldTown();
Place Refinery();

/// A shot under the place's sky and light.
Shot ShotOf(const PlaceLook& look, const Camera& camera, int width, int height);

}  // namespace bake

/*
 * Spreads a place's look over the light, fog and sky of a shot, and passes the camera and picture
 * size through unchanged.
 */
#include "bake/places/place.h"

namespace bake {

Shot ShotOf(const PlaceLook& look, const Camera& camera, int width, int height) {
    return {.width = width,
            .height = height,
            .camera = camera,
            .lighting = {look.toSun, look.sunColor, look.skyLight, look.groundLight},
            .fog = Fog{look.fogColor, look.fogStart, look.fogEnd},
            .sky = Sky{look.skyTop, look.skyHorizon, look.skyGround}};
}

}  // namespace bake

#pragma once

#include <vector>

#include "bake/places/dice.h"
#include "bake/places/scenery/polygon.h"

namespace bake {

inline constexpr int kCastsNoShadow = -1;

/// One flat piece of a place, before it is lit.
struct Face {
    Polygon corners;
    Vec3 normal = kUp;
    Color color;
    int caster = kCastsNoShadow;  ///< The faces of one caster throw the shadow of their convex hull.
    float mottle = 0;             ///< How much the colour wanders across the face.
    bool floor = false;           ///< Soldiers may stand on it.
    bool paint = false;           ///< Lies just above another face and is in nobody's way.
    bool glows = false;
    bool bulky = false;    ///< Part of something big enough to keep sky and lamp light from its neighbours.
    bool distant = false;  ///< Skyline and sky: it takes no shadows, and its haze is baked in.
};

/// A light whose pool is baked into what is around it.
struct Lamp {
    Vec3 position{0};
    Color color;
    float reach = 10;
};

/// Everything that a place is built of.
struct Scenery {
    std::vector<Face> faces;
    std::vector<Lamp> lamps;
    int casterCount = 0;
    Dice dice{1};
};

/// Paint lies in layers this far apart, which the depth buffer tells apart up to a hundred metres away. Ground is
/// seen at a slant, so its layers can be closer. A face's shadows lie between it and the next layer.
constexpr float LayerGap(Vec3 normal) {
    return normal.y > 0.9f ? 0.008f : 0.025f;
}

}  // namespace bake

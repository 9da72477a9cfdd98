#pragma once

#include "platform/math.h"

/// Where a piece of gear is put within the node that carries it. The bake models each piece to suit its mount.
struct GearMount {
    Vec3 position{0};
    Vec3 angles{0};
    float scale = 1;
};

/// On the soldier's weapon bone.
inline constexpr GearMount kShieldMount{{-0.066f, -0.452f, -0.076f}, {-21, -83, 351}, 0.6f};
inline constexpr GearMount kLauncherMount{{-0.185f, -0.213f, 0.006f}, {209, 91, 92}, 7};
/// Above the hidden soldier who carries it.
inline constexpr GearMount kDroneMount{{0, 2.5f, 0}, {0, 0, 0}, 2};

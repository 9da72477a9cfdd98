#pragma once

#include "platform/math.h"

namespace aim_rules {

/// The aim speed for a sensitivity of 0 to 20. It has three steps.
float SpeedFor(int sensitivity);

/// The pitch and yaw that one physics step adds to a view at the local `angles`, when the finger is `lead` canvas units
/// ahead of the point that trails it. The view follows the finger, but not further out once it is at its limits.
Vec2 TurnFor(Vec2 lead, float speed, Vec3 angles);

}  // namespace aim_rules

#pragma once

#include "platform/tween/tween.h"

inline constexpr float kRestingHandScale = 0.5f;
/// From where a hand rests to where it taps, for one that comes from the lower right.
inline constexpr Vec3 kHandReach{-33, 33, 0};

/// Makes a pointing hand tap the place `reach` away from where it is, over and over.
Tween TapForever(Node& hand, Vec3 reach = kHandReach);

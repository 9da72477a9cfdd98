#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

/// Makes a pointing hand, which rests at scale 0.5, reach out by `reach` and come back, again and again.
Tween TapForever(Node& hand, Vec2 reach = {-33, 33});

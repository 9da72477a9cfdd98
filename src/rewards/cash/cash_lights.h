#pragma once

#include "platform/scene/node.h"

/// The light behind a pile of cash: two sunbursts that turn against each other, and an image that ripples outwards.
/// It never ends, and goes on while the game is paused.
Routine AnimateCashLights(Ref<Node> rays, Ref<Node> counterRays, Ref<Node> ripple);

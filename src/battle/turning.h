#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

/// The turn of a walker, player or enemy, to the yaw of `rotation`: it holds its old heading at first and swings round
/// late. It ends exactly on `rotation`. For 0 seconds there is no turn, and the tween is empty.
Tween TurnLate(Node& walker, const Quat& rotation, float seconds);

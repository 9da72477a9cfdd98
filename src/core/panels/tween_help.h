#pragma once

#include "platform/tween/tween.h"

namespace TweenHelp {

/// Makes a tween linear, as most of the game's are. Every tween frees itself when it completes.
inline Tween AddTweenKillEase(Tween tween) {
    return tween.SetEase(Ease::Linear);
}

/// Kills the tweens of a node, of the nodes under it, and of all their components.
void KillAllUnder(Node& root);

}  // namespace TweenHelp

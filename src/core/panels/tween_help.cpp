/*
 * Stops a subtree's tweens, asking separately for each node and each component.
 */
#include "core/panels/tween_help.h"

#include "platform/scene/node.h"

void TweenHelp::KillAllUnder(Node& root) {
    root.Visit([](Node& node) {
        tween::KillAll(node);
        for (const auto& component : node.Components()) tween::KillAll(*component);
    });
}

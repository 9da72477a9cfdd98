#pragma once

#include "platform/scene/scenes.h"

/// The manager that `instance` holds. When there is none yet it is made, on a node of its own that survives scene
/// changes, and `instance` is set before its first hook runs.
template <typename Manager>
Manager& LongLived(Ref<Manager>& instance, const char* nodeName) {
    if (!instance) scenes::Persistent().Instantiate({nodeName, [&](Node& node) { instance = node.Add<Manager>(); }});
    return *instance;
}

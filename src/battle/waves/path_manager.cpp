/*
 * Creates the player's body at the start of the path and serves the path points in order.
 */
#include "battle/waves/path_manager.h"

#include "core/resources/resource.h"

void PathPosMananger::OnCreate() {
    _instance = this;
    if (!isopen) return;
    const Node& start = GetNode().At("1");
    GetNode().Instantiate(Resource::Get().playerpefab,
                          [&](Node& body) { body.SetLocalPose(start.LocalPosition(), start.LocalRotation(), Scale); });
}

PathRedact* PathPosMananger::GetPath() {
    // index stops at the end of the list, so further calls keep answering null.
    return index < pathRedacts.size() ? pathRedacts[index++].Get() : nullptr;
}

#pragma once

#include <vector>

#include "core/tables/class_enum.h"
#include "platform/scene/node.h"

/// A point of the player's path, at the feet. It has the same parent as the player's body.
class PathRedact : public Component {
public:
    ClassEnum::PlayerRunType PlayerRunType = ClassEnum::PlayerRunType::Walk;
    bool ActiveWave = false;  ///< A stop: a wave opens on the way here, and the player waits until it is cleared.
    bool IsNov = false;
};

/// Puts the player's body on the first point of a level's path, and hands the points out one by one.
class PathPosMananger : public Component {
public:
    /// Set before the body is made.
    static inline Ref<PathPosMananger> _instance;

    /// The next point, or nothing past the end. The first is where the player starts.
    PathRedact* GetPath();
    void AddPath(PathRedact& point) { pathRedacts.push_back(point); }

    std::vector<Ref<PathRedact>> pathRedacts;
    Vec3 Scale{1};       ///< Of the body.
    bool isopen = true;  ///< Whether to make the body.

private:
    void OnCreate() override;

    std::size_t index = 0;
};

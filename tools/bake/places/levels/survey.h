#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/places/scenery/face_tree.h"
#include "core/levels/level_layout.h"

namespace bake {

inline constexpr float kSoldierRadius = 0.33f;
inline constexpr float kSoldierHeight = 1.85f;
/// A sidestep goes this share of `eluderange` to either side.
inline constexpr float kDodgeShare = 0.65f;
/// What stands nearer than `kNearReach` may fill at most `kMostNear` of the player's view, on a walk or at a stop.
/// The view is only 36 degrees across, so the end of a container 5 m off takes half its breadth and looks within
/// reach of a hand.
inline constexpr float kNearReach = 6;
inline constexpr float kMostNear = 0.25f;

/// Where the player fights a wave from, and where the player is when it opens.
struct Stop {
    Vec3 eye{0};
    float heading = 0;
    Vec3 openingEye{0};

    /// The stop at `point`, walked to from `previous`.
    static Stop At(const PlayerPathPoint& previous, const PlayerPathPoint& point);

    /// How far right of the stop's heading, and how far above the horizon, a point is seen.
    Vec2 AnglesTo(Vec3 point) const;
};

/// Answers what the scenery lets a person do and see. Composing levels and checking them both go by it.
class Survey {
public:
    explicit Survey(const Scenery& scenery);

    /// Every floor on the vertical line through `top`, down to the ground.
    std::vector<Vec3> FloorsBelow(Vec3 top) const;
    /// On one level floor all the way, touching nothing within `radius`.
    bool CanWalk(Vec3 from, Vec3 to, float radius) const;
    /// Nothing is in the way of a straight jump.
    bool CanJump(Vec3 from, Vec3 to) const;
    /// The first thing below `top` down to the ground, floor or not.
    std::optional<Vec3> TopBelow(Vec3 top) const;
    /// The chest of someone on one knee is in sight.
    bool IsSeenKneeling(Vec3 feet, Vec3 eye) const;
    bool IsHidden(Vec3 feet, Vec3 eye) const;
    /// Something close in front hides the legs.
    bool HasCover(Vec3 feet, Vec3 eye) const;
    /// Why an enemy, or a drone in its place, could not fight from `post` and its dodge points; empty when it can.
    std::string_view FaultOfPost(const EnemyPathPoint& post, const Stop& stop) const;
    /// How much of the player's view, looking along `heading` and `pitch` degrees down, is filled by something nearer
    /// than `reach`: walls, props and raised floors alike, all but the ground underfoot and what is walked under.
    float NearShare(Vec3 eye, float heading, float pitch, float reach) const;

private:
    bool IsOnFloor(Vec3 feet) const;
    std::string_view FaultOfStance(Vec3 feet, const Stop& stop) const;

    FaceTree solids_;
    FaceTree floors_;
};

/// Whether two enemies, or drones in their place, would cover each other when seen from the stop.
bool AppearToOverlap(Vec3 feet, Vec3 otherFeet, const Stop& stop);

}  // namespace bake

/*
 * Tests rays and boxes against two face trees to tell whether someone can stand, walk, jump, hide
 * or be seen at a spot. `solids_` holds what blocks bodies and sight, `floors_` what can be stood
 * on; the constructor fills both and the queries only read them. People are given by their feet,
 * and body heights are added here. A post is judged at its centre and at both dodge points, each
 * seen from the eye of a `Stop`.
 */
#include "bake/places/levels/survey.h"

#include <algorithm>
#include <cmath>

#include "bake/places/levels/routes.h"

namespace bake {
namespace {

constexpr float kHeadHeight = 1.65f;
constexpr float kChestHeight = 1.25f;
constexpr float kCrouchedHeadHeight = 1.1f;
constexpr float kCrouchedChestHeight = 0.65f;
constexpr float kKneeHeight = 0.5f;
constexpr float kHalfChestWidth = 0.22f;
constexpr Vec3 kDroneSize{1.1f, 0.6f, 1.1f};

constexpr float kWidestYaw = 35;
constexpr float kSteepestPitch = 20;
constexpr float kSteepestDronePitch = 25;

constexpr float kFloorTolerance = 0.03f;
/// What is lower than this is stepped over.
constexpr float kStepHeight = 0.17f;
/// What is higher than this above the feet may be walked under.
constexpr float kHeadroom = 2.2f;

// The level direction to the right of `feet` as seen from `eye`. Times half a width, it gives the
// edges of a body turned to the viewer.
Vec3 Across(Vec3 feet, Vec3 eye) {
    return Along(HeadingTowards(eye, feet) + 90);
}

}  // namespace

Stop Stop::At(const PlayerPathPoint& previous, const PlayerPathPoint& point) {
    const Vec3 toEye = kUp * kEyeHeight;
    // The wave opens with the player halfway from `previous`, hence the midpoint.
    return {point.position + toEye, point.heading, Lerp(previous.position, point.position, 0.5f) + toEye};
}

Vec2 Stop::AnglesTo(Vec3 point) const {
    // The height of a unit vector is the sine of its elevation. `point` must differ from the eye,
    // as a zero vector has no direction.
    return {DeltaAngle(heading, HeadingTowards(eye, point)), glm::degrees(std::asin(glm::normalize(point - eye).y))};
}

// Paint is in neither tree, so a mark on the ground does not block a line or count as a second
// floor. Distant faces are left out of the solids only.
Survey::Survey(const Scenery& scenery)
    : solids_(scenery.faces, [](const Face& face) { return !face.paint && !face.distant; }),
      floors_(scenery.faces, [](const Face& face) { return face.floor && !face.paint; }) {}

std::vector<Vec3> Survey::FloorsBelow(Vec3 top) const {
    const Vec3 bottom{top.x, -kFloorTolerance, top.z};
    std::vector<Vec3> floors;
    // Goes from the top down. Each search starts 0.015 m under the last hit, or it would find the
    // same floor again; ending at -0.03 lets ground at height 0 be hit.
    while (const auto hit = floors_.FirstHit(top, bottom)) {
        floors.push_back(hit->point);
        top = hit->point - kUp * kFloorTolerance / 2.0f;
    }
    return floors;
}

bool Survey::IsOnFloor(Vec3 feet) const {
    return floors_.Blocks(feet + kUp * kFloorTolerance, feet - kUp * kFloorTolerance);
}

bool Survey::CanWalk(Vec3 from, Vec3 to, float radius) const {
    // The box begins 0.17 m up, so low edges are stepped over, and is 1.68 m high. `radius` widens
    // it sideways only; its ends reach a soldier's radius past both points.
    const Vec3 size{2 * radius, kSoldierHeight - kStepHeight, glm::distance(from, to) + 2 * kSoldierRadius};
    const Vec3 centre = Lerp(from, to, 0.5f) + kUp * (kStepHeight + size.y / 2);
    if (solids_.Touches(centre, LookRotation(to - from), size)) return false;
    // The box cannot notice a hole in the floor, so the feet are tried at least every 0.33 m, both
    // ends included.
    return std::ranges::all_of(PointsBetween(from, to, kSoldierRadius), [&](Vec3 feet) { return IsOnFloor(feet); });
}

bool Survey::CanJump(Vec3 from, Vec3 to) const {
    const Vec3 halfWidth = Across(to, from) * kHalfChestWidth;
    // Twelve parallel lines stand for the body. None runs below the knee, so on level ground a
    // thing lower than 0.5 m does not stop a jump.
    for (const float height : {kKneeHeight, kCrouchedChestHeight, kChestHeight, kSoldierHeight}) {
        for (const float side : {0.0f, -1.0f, 1.0f}) {
            const Vec3 offset = kUp * height + halfWidth * side;
            if (solids_.Blocks(from + offset, to + offset)) return false;
        }
    }
    return true;
}

std::optional<Vec3> Survey::TopBelow(Vec3 top) const {
    const auto hit = solids_.FirstHit(top, {top.x, -kFloorTolerance, top.z});
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool Survey::IsSeenKneeling(Vec3 feet, Vec3 eye) const {
    const Vec3 chest = feet + kUp * kCrouchedChestHeight;
    const Vec3 across = Across(feet, eye) * kSoldierRadius;
    return !solids_.Blocks(eye, chest) && !solids_.Blocks(eye, chest - across) && !solids_.Blocks(eye, chest + across);
}

bool Survey::IsHidden(Vec3 feet, Vec3 eye) const {
    const Vec3 shoulder = Across(feet, eye) * kSoldierRadius;
    // One clear line out of nine is enough to give the person away.
    for (const float height : {kSoldierHeight, kChestHeight, kKneeHeight}) {
        for (const float side : {0.0f, -1.0f, 1.0f}) {
            if (!solids_.Blocks(feet + kUp * height + shoulder * side, eye)) return false;
        }
    }
    return true;
}

bool Survey::HasCover(Vec3 feet, Vec3 eye) const {
    constexpr float kCoverReach = 1.5f;
    const Vec3 knee = feet + kUp * kKneeHeight;
    // Looks only 1.5 m towards the eye: a wall farther off may hide the knee but is no cover.
    return solids_.Blocks(knee, knee + glm::normalize(eye - knee) * kCoverReach);
}

// The result points at a string literal. A text put together at run time would be gone before the
// caller read it.
std::string_view Survey::FaultOfPost(const EnemyPathPoint& post, const Stop& stop) const {
    // With an `eluderange` of 2 the dodge points lie 1.3 m to either side.
    const Vec3 sidestep = Along(post.heading + 90) * post.eluderange * kDodgeShare;
    for (const float side : {0.0f, -1.0f, 1.0f}) {
        if (const auto fault = FaultOfStance(post.position + sidestep * side, stop); !fault.empty()) return fault;
    }
    if (!CanWalk(post.position - sidestep, post.position + sidestep, kSoldierRadius)) return "has no room to dodge";
    return {};
}

std::string_view Survey::FaultOfStance(Vec3 feet, const Stop& stop) const {
    const Vec3 drone = feet + kUp * kDroneHoverHeight;
    // The head is limited both ways, the drone only upwards, as its pitch is compared with its
    // sign.
    const Vec2 head = glm::abs(stop.AnglesTo(feet + kUp * kHeadHeight));
    if (head.x > kWidestYaw || head.y > kSteepestPitch || stop.AnglesTo(drone).y > kSteepestDronePitch) {
        return "is out of the player's aim";
    }
    const Vec3 across = Across(feet, stop.eye) * kHalfChestWidth;
    // One stance has to serve a crouched soldier, a standing one and a drone, so all twelve lines
    // must be clear.
    for (const float height : {kCrouchedHeadHeight, kChestHeight, kHeadHeight, kDroneHoverHeight}) {
        for (const float side : {0.0f, -1.0f, 1.0f}) {
            if (solids_.Blocks(stop.eye, feet + kUp * height + across * side)) return "is not in clear sight";
        }
    }
    if (solids_.Touches(drone, kNoRotation, kDroneSize)) return "leaves no room for a drone";
    return {};
}

// Casts 18 x 32 = 576 rays, one through the middle of each cell of the screen, and returns the
// share that ends on something near. 144 of them make 0.25, the value of `kMostNear`.
float Survey::NearShare(Vec3 eye, float heading, float pitch, float reach) const {
    // The battle camera's view: 60 degrees high on a screen of 9 by 16, so only 36 degrees wide. Through so narrow a
    // view a crate a few metres off looks as near as a crate at arm's length does to the eye.
    constexpr float kHalfHigh = 0.577f;
    constexpr float kHalfWide = kHalfHigh * 9 / 16;
    constexpr int kColumns = 18;
    constexpr int kRows = 32;
    const Vec3 right = Along(heading + 90);
    const Vec3 forward = Along(heading) * std::cos(glm::radians(pitch)) - kUp * std::sin(glm::radians(pitch));
    const Vec3 up = glm::cross(forward, right);
    // Measured from the eye and not from 0, so the floor underfoot is passed over on a roof too.
    const float feet = eye.y - kEyeHeight;
    int near = 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const float x = kHalfWide * (2.0f * (column + 0.5f) / kColumns - 1);
            const float y = kHalfHigh * (2.0f * (row + 0.5f) / kRows - 1);
            const auto hit = solids_.FirstHit(eye, eye + glm::normalize(forward + right * x + up * y) * reach);
            if (!hit) continue;
            // The ground one walks on fills the foot of every view, and is not in the way.
            if (hit->face->floor && hit->point.y <= feet + kStepHeight) continue;
            // Nor is an arch or a gantry, high over a way that lies open at the height of the eye.
            const Vec3 beyond = Vec3(hit->point.x, eye.y, hit->point.z) + Along(HeadingTowards(eye, hit->point)) * 0.3f;
            // Adds 0 or 1. A hit 3 m above the feet counts only if the line at eye height is
            // blocked as well, followed to 0.3 m past the hit: a tall wall counts, an open arch
            // does not.
            near += hit->point.y < feet + kHeadroom || solids_.Blocks(eye, beyond);
        }
    }
    return static_cast<float>(near) / (kColumns * kRows);
}

bool AppearToOverlap(Vec3 feet, Vec3 otherFeet, const Stop& stop) {
    const auto outline = [&](Vec3 at) {
        const Vec3 halfWidth = Across(at, stop.eye) * kDroneSize.x / 2.0f;
        // In degrees, from the left edge at the feet to the right edge at the top of a drone, 0.55
        // m to either side. The nearer enemy thus gets the larger outline.
        return Rect{stop.AnglesTo(at - halfWidth),
                    stop.AnglesTo(at + halfWidth + kUp * (kDroneHoverHeight + kDroneSize.y / 2))};
    };
    return !outline(feet).Intersection(outline(otherFeet)).Empty();
}

}  // namespace bake

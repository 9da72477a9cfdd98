/*
 * Builds an enemy's way in backwards, from its post out to a hiding place. `To` starts with the
 * post, and `OnFoot` or `FromAbove` may put corners, landings and roof edges before it. Both end
 * in `HideBefore`, which searches with `RunOutFrom` and takes the first lair that is hidden,
 * reachable and clear of the wave. The wave is held by reference and read afresh in each search,
 * so a placed enemy must join it before the next is sought.
 */
#include "bake/places/levels/entrances.h"

#include <algorithm>

#include "bake/places/levels/routes.h"

namespace bake {
namespace {

using ClassEnum::MoveType;

constexpr float kShortestRun = 2.5f;
constexpr float kLongestRun = 9;
constexpr float kRunStep = 0.65f;
constexpr int kRunDirections = 20;

constexpr float kJumpDownChance = 0.35f;
constexpr float kWalkChance = 0.3f;
constexpr float kLeapChance = 0.3f;
constexpr float kLongestWalk = 3.4f;
constexpr float kLeap = 2.2f;
/// No clip plays on the way to a `squat` point, so it is only this far: enough to turn towards the player.
constexpr float kKneelingStep = 0.2f;

constexpr float kShortestDrop = 2;
constexpr float kLongestDrop = 4.5f;
/// How far out from the edge of a roof a soldier lands.
constexpr float kNearestLanding = 1.6f;
constexpr float kFarthestLanding = 3;
constexpr float kRunUp = 1;
constexpr float kHighestParapet = 0.6f;

/// `path` with a run to `point` before it.
std::vector<EnemyPathPoint> By(Vec3 point, std::vector<EnemyPathPoint> path) {
    // The new point faces the one after it, so `path` must not be empty.
    path.insert(path.begin(), {point, HeadingTowards(point, path.front().position), MoveType::Run});
    return path;
}

}  // namespace

std::optional<EnemyLayout> EntranceFinder::To(const EnemyPathPoint& post) {
    Path ending{post};
    if (post.movetype == MoveType::squat) {
        ending = By(post.position - Along(post.heading) * kKneelingStep, ending);
        if (!survey_.CanWalk(ending.front().position, post.position, kSoldierRadius)) return {};
    }
    // A jump that finds no roof falls through to the way on foot.
    if (dice_.Chance(kJumpDownChance)) {
        if (auto enemy = FromAbove(ending)) return enemy;
    }
    auto enemy = OnFoot(ending);
    // `VaryGait` overwrites the last move type, which would lose the `squat` of a kneeling enemy.
    if (enemy && post.movetype != MoveType::squat) VaryGait(*enemy);
    return enemy;
}

/// In a straight line, or failing that round one corner.
std::optional<EnemyLayout> EntranceFinder::OnFoot(const Path& ending) {
    const Vec3 goal = ending.front().position;
    auto enemy = HideBefore(ending, 0);
    if (enemy) return enemy;
    // Corners lie 1.95 m and 3.9 m out. The length is passed on, so behind a corner at 3.9 m the
    // lair is at most 5.1 m further.
    RunOutFrom(goal, kLongestRun / 2, kRunStep * 3, [&](Vec3 corner, float length) {
        if (survey_.CanWalk(corner, goal, kSoldierRadius)) enemy = HideBefore(By(corner, ending), length);
        return enemy.has_value();
    });
    return enemy;
}

std::optional<EnemyLayout> EntranceFinder::FromAbove(const Path& ending) {
    const Vec3 goal = ending.front().position;
    std::optional<EnemyLayout> enemy;
    const auto landAtStartOf = [&](Path onTheGround) {
        const Vec3 landing = onTheGround.front().position;
        // A point's move type says how it is reached, so this makes the first point on the ground
        // the landing.
        onTheGround.front().movetype = MoveType::Jump;
        // The roof straight behind the landing, as seen from the stop, is tried before those to
        // either side.
        for (const float turn : {0, -35, 35, -70, 70}) {
            Path path = OverTheEdge(landing, Along(HeadingTowards(stop_.eye, landing) + turn));
            if (path.empty()) continue;
            path.insert(path.end(), onTheGround.begin(), onTheGround.end());
            // Counts as 4.5 m already run, so a lair on the roof is far enough from the first
            // stride on, and at most 4.5 m off.
            enemy = HideBefore(path, kLongestRun / 2);
            if (enemy) break;
        }
        return enemy.has_value();
    };
    if (landAtStartOf(ending)) return enemy;
    RunOutFrom(goal, kLongestRun / 2, kRunStep * 3, [&](Vec3 landing, float) {
        return survey_.CanWalk(landing, goal, kSoldierRadius) && landAtStartOf(By(landing, ending));
    });
    return enemy;
}

EntranceFinder::Path EntranceFinder::OverTheEdge(Vec3 landing, Vec3 direction) const {
    const Vec3 overhead = landing + kUp * kLongestDrop;
    for (const Vec3& probe : PointsBetween(overhead, overhead + direction * kFarthestLanding, 0.12f)) {
        // The first top at least 2 m above the landing is the brink; one 1.5 m up is passed over.
        // If that brink will not do, the whole direction is given up.
        const auto brink = survey_.TopBelow(probe);
        if (!brink || brink->y < landing.y + kShortestDrop) continue;
        if (glm::distance(probe, overhead) < kNearestLanding || !survey_.CanJump(*brink, landing)) return {};
        const std::vector<Vec3> floors = survey_.FloorsBelow(probe + direction * kRunUp);
        // The roof is measured a metre further in, so an edge may differ from it by up to 0.6 m,
        // as a parapet does.
        if (floors.empty() || std::abs(brink->y - floors.front().y) > kHighestParapet) return {};
        const Vec3 roof = floors.front();
        const bool isLevel = survey_.CanWalk(roof, *brink, kSoldierRadius);
        if (!isLevel && !survey_.CanJump(roof, *brink)) return {};
        // The path stops at the brink. The jump down is the landing point, which the caller
        // appends.
        return By(roof, {{*brink, HeadingTowards(*brink, landing), isLevel ? MoveType::Run : MoveType::Jump}});
    }
    return {};
}

std::optional<EnemyLayout> EntranceFinder::HideBefore(const Path& path, float runSoFar) {
    const Vec3 first = path.front().position;
    std::optional<EnemyLayout> enemy;
    RunOutFrom(first, kLongestRun - runSoFar, kRunStep, [&](Vec3 lair, float length) {
        // With nothing run so far, strides up to 1.95 m are too short and 2.6 m is the first to
        // pass.
        if (runSoFar + length < kShortestRun || !IsGoodLair(lair) || !survey_.CanWalk(lair, first, kSoldierRadius))
            return false;
        const EnemyLayout candidate{lair, HeadingTowards(lair, first), path};
        if (KeepsApart(candidate)) enemy = candidate;
        return enemy.has_value();
    });
    return enemy;
}

/// Turns the end of some runs into a walk or a leap.
void EntranceFinder::VaryGait(EnemyLayout& enemy) {
    // One roll settles both: 0.2 walks, 0.45 leaps and 0.7 leaves the run as it is.
    const float roll = dice_.Between(0, 1);
    if (roll >= kWalkChance + kLeapChance) return;
    const bool walks = roll < kWalkChance;
    const Vec3 post = enemy.path.back().position;
    const Vec3 start = enemy.path.size() > 1 ? enemy.path.end()[-2].position : enemy.position;
    const float length = walks ? kLongestWalk : kLeap;
    // A last leg of 5 m becomes a 1.6 m run and a 3.4 m walk. One of 3.8 m is walked whole, as the
    // run left over would be shorter than a stride.
    const bool runsFirst = glm::distance(start, post) > length + kRunStep;
    const Vec3 change = runsFirst ? post + glm::normalize(start - post) * length : start;
    if (runsFirst && !survey_.CanWalk(start, change, kSoldierRadius)) return;
    if (walks ? !survey_.CanWalk(change, post, kSoldierRadius) : !survey_.CanJump(change, post)) return;
    EnemyLayout varied = enemy;
    varied.path.back().movetype = walks ? MoveType::Walk : MoveType::Jump;
    if (runsFirst) varied.path.insert(varied.path.end() - 1, {change, HeadingTowards(change, post), MoveType::Run});
    // A slower end to the way in may meet someone the run went past.
    if (KeepsApart(varied)) enemy = std::move(varied);
}

bool EntranceFinder::IsGoodLair(Vec3 feet) const {
    const auto isTaken = [&](const EnemyLayout& other) { return glm::distance(other.position, feet) < kElbowRoom; };
    return std::ranges::none_of(wave_.enemies, isTaken) && survey_.IsHidden(feet, stop_.openingEye) &&
           survey_.IsHidden(feet, stop_.eye);
}

bool EntranceFinder::KeepsApart(const EnemyLayout& enemy) const {
    // `enemy` must not be in the wave yet, or it would meet itself at no distance and fail.
    return std::ranges::all_of(
        wave_.enemies, [&](const EnemyLayout& other) { return ClosestApproach(enemy, other, gaits_) >= kElbowRoom; });
}

bool EntranceFinder::RunOutFrom(Vec3 origin, float farthest, float stride,
                                const std::function<bool(Vec3, float)>& arrive) {
    const float turn = dice_.Between(0, 360);
    std::vector<Vec3> directions;
    for (int i = 0; i < kRunDirections; ++i) directions.push_back(Along(turn + 360.0f * i / kRunDirections));
    for (float length = stride; length <= farthest; length += stride) {
        // A blocked direction is dropped for good, so each round has only its newest stride to
        // test.
        std::erase_if(directions, [&](Vec3 direction) {
            // A little wider than needed, since the way is tested in strides and later checked whole.
            return !survey_.CanWalk(origin + direction * (length - stride), origin + direction * length,
                                    kSoldierRadius * 1.1f);
        });
        if (std::ranges::any_of(directions, [&](Vec3 way) { return arrive(origin + way * length, length); }))
            return true;
    }
    return false;
}

}  // namespace bake

/*
 * Checks a composed level against the survey, the view budget and the game's own rules, and puts
 * what is wrong into sentences. `FaultsOf` runs the checks in turn; they add to one list and none
 * stops the next, so a level can come back with several faults. Stops are drawn from the path by
 * `StopsOf` and matched to waves by index, so the checks that need both go only as far as the
 * shorter list.
 */
#include "bake/places/levels/layout_check.h"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

using Faults = std::vector<std::string>;

constexpr std::size_t kFewestStops = 2;
constexpr std::size_t kMostStops = 5;
constexpr float kPathHalfWidth = 1.1f;
/// Where the medic or the sapper kneels, from the player's feet.
constexpr Vec3 kCompanionOffset{-1, 0, 4};
constexpr float kCompanionRadius = 0.6f;
constexpr float kTurnLimit = 40;

/// A walk is looked at this often, as the game's frames come.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kWalkSpeed = 3;
constexpr float kLongestTurnSeconds = 0.7f;
/// Within any `kSwingSeconds` the view may turn at most `kSharpestSwing` degrees.
constexpr float kSwingSeconds = 0.25f;
constexpr float kSharpestSwing = 30;
/// The player may walk on with the view still turned a little towards the last enemy.
constexpr float kAimLeftOver = 10;

/// The tables ask for up to this many special enemies.
std::size_t FewestEnemies(int level) {
    // The division drops fractions: level 1 needs 4, level 10 needs 4 + 144 / 54 = 6 and level 55
    // needs 20. The first bound decides only at levels 3 and 4, which it lifts from 4 to 5.
    return std::max(level >= 3 ? 5 : 4, 4 + (level - 1) * 16 / 54);
}

void CheckCounts(const Level& level, Faults& faults) {
    const auto& waves = level.layout.waves;
    const std::size_t stops = StopsOf(level.path).size();
    if (stops != waves.size()) faults.push_back(fmt::format("{} stops have {} waves", stops, waves.size()));
    if (stops < kFewestStops || stops > kMostStops) faults.push_back(fmt::format("it has {} stops", stops));
    // A stop is listed once for each enemy left out, so the same sentence may come more than once.
    for (const Vec3& stop : level.crowdedStops)
        faults.push_back(fmt::format("the stop at x {}, z {} has no post for one of its enemies", stop.x, stop.z));
    std::size_t enemies = 0;
    for (const EnemyWave& wave : waves) {
        if (wave.enemies.empty()) faults.push_back("a wave is empty");
        enemies += wave.enemies.size();
    }
    if (enemies < FewestEnemies(level.number)) faults.push_back(fmt::format("it has only {} enemies", enemies));
}

void CheckPath(const PlayerPath& path, const Survey& survey, Faults& faults) {
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const PlayerPathPoint& point = path.points[i];
        const Vec3 companion = point.position + FromEuler({0, point.heading, 0}) * kCompanionOffset;
        if (!survey.CanWalk(path.points[i - 1].position, point.position, kPathHalfWidth)) {
            faults.push_back(fmt::format("the way to x {}, z {} is not clear", point.position.x, point.position.z));
        }
        // The step of 0.1 m is there only to ask whether a body of 0.6 m radius fits on the spot.
        if (point.ActiveWave && !survey.CanWalk(companion, companion + Along(point.heading) * 0.1f, kCompanionRadius)) {
            faults.push_back(
                fmt::format("the stop at x {}, z {} has no room for a companion", point.position.x, point.position.z));
        }
    }
}

/// Where the player is and which way the player looks, frame by frame along the walk. The player turns as the game
/// turns: at the start of each leg towards that leg's end point, holding the old heading at first and swinging late.
std::vector<std::pair<Vec3, float>> WalkFrames(const PlayerPath& path) {
    std::vector<std::pair<Vec3, float>> frames;
    float heading = path.points.front().heading;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const PlayerPathPoint& from = path.points[i - 1];
        const PlayerPathPoint& to = path.points[i];
        const float seconds = glm::distance(from.position, to.position) / kWalkSpeed;
        const float turn = std::min(seconds, kLongestTurnSeconds);
        // A leg of no length gives no frames, so `left / turn` is never worked out with a `turn`
        // of zero.
        for (float time = kFrameSeconds; time < seconds; time += kFrameSeconds) {
            const float left = std::max(0.0f, turn - time);
            // With a `turn` of 0.7 s the share stays at zero until 0.21 s. At 0.35 s it is 0.7 -
            // 0.5 = 0.2, and that of what is still left to turn, since `heading` moves on with
            // each frame.
            heading =
                time >= turn ? to.heading : heading + DeltaAngle(heading, to.heading) * Clamp01(turn - left / turn);
            frames.emplace_back(Lerp(from.position, to.position, time / seconds), heading);
        }
        // A leg shorter than 0.7 s ends before `time` reaches `turn`, yet the next one has to
        // start from the full heading.
        heading = to.heading;
    }
    return frames;
}

void CheckWalk(const PlayerPath& path, const Survey& survey, Faults& faults) {
    const auto frames = WalkFrames(path);
    const auto span = static_cast<std::size_t>(kSwingSeconds / kFrameSeconds);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [feet, heading] = frames[i];
        // The first frames have none a whole span earlier to be compared with.
        if (i >= span) {
            const float swing = std::abs(DeltaAngle(frames[i - span].second, heading));
            if (swing > kSharpestSwing) {
                faults.push_back(fmt::format("the walk at x {:.1f}, z {:.1f} turns {:.0f} degrees in {} s", feet.x,
                                             feet.z, swing, kSwingSeconds));
                // Jumps past the frames that share most of this swing, so that it is not reported
                // for each of them. A swing that goes on longer is reported again.
                i += span;
                continue;
            }
        }
        // Every sixth frame is 0.3 m of walking at 3 m a second.
        if (i % 6 != 0) continue;
        float near = 0;
        for (const float aim : {-kAimLeftOver, 0.0f, kAimLeftOver})
            near = std::max(near, survey.NearShare(feet + kUp * kEyeHeight, heading + aim, 0, kNearReach));
        if (near > kMostNear) {
            faults.push_back(fmt::format("the walk at x {:.1f}, z {:.1f} fills {:.0f} % of the view with what is near",
                                         feet.x, feet.z, near * 100));
            i += span;
        }
    }
}

/// At a stop the player looks ahead, and at each enemy in turn.
void CheckStopViews(const Level& level, const Survey& survey, Faults& faults) {
    const std::vector<Stop> stops = StopsOf(level.path);
    for (std::size_t i = 0; i < std::min(stops.size(), level.layout.waves.size()); ++i) {
        const Stop& stop = stops[i];
        // Straight ahead is always among the looks, so a wave without enemies still has a view to
        // judge.
        std::vector<Vec2> looks{{0, 0}};
        for (const EnemyLayout& enemy : level.layout.waves[i].enemies)
            looks.push_back(stop.AnglesTo(enemy.path.back().position + kUp * kEyeHeight));
        float nearest = 0;
        for (const Vec2& look : looks)
            nearest = std::max(nearest, survey.NearShare(stop.eye, stop.heading + look.x, -look.y, kNearReach));
        if (nearest > kMostNear) {
            faults.push_back(fmt::format("the stop at x {:.1f}, z {:.1f} fills {:.0f} % of a view with what is near",
                                         stop.eye.x, stop.eye.z, nearest * 100));
        }
    }
}

// Gives the first fault found, or an empty text for none. The order matters: `feet` follows the
// path, and once that loop is through it is the post, which the later checks build on.
std::string_view FaultOfEnemy(const EnemyLayout& enemy, const EnemyWave& wave, const Stop& stop, const Survey& survey,
                              const Gaits& gaits) {
    if (!survey.IsHidden(enemy.position, stop.openingEye)) return "appears in plain view";
    Vec3 feet = enemy.position;
    for (const EnemyPathPoint& point : enemy.path) {
        // Any move but a jump, the last step to a kneeling post included, has to hold as a walk
        // along the ground.
        const bool jumps = point.movetype == ClassEnum::MoveType::Jump;
        if (jumps ? !survey.CanJump(feet, point.position) : !survey.CanWalk(feet, point.position, kSoldierRadius))
            return "floats, sinks or runs through a wall";
        feet = point.position;
    }
    for (const EnemyLayout& other : wave.enemies) {
        // Told apart by address, so `enemy` must be the element of `wave` itself. A copy would
        // count as another enemy at no distance.
        if (&other == &enemy) continue;
        if (AppearToOverlap(feet, other.path.back().position, stop)) return "covers another";
        if (ClosestApproach(enemy, other, gaits) < kElbowRoom) return "runs into another";
    }
    if (enemy.path.back().movetype == ClassEnum::MoveType::squat && !survey.IsSeenKneeling(feet, stop.eye))
        return "kneels out of sight";
    return survey.FaultOfPost(enemy.path.back(), stop);
}

void CheckEnemies(const Level& level, const Survey& survey, const Gaits& gaits, Faults& faults) {
    const std::vector<Stop> stops = StopsOf(level.path);
    for (std::size_t i = 0; i < std::min(stops.size(), level.layout.waves.size()); ++i) {
        const EnemyWave& wave = level.layout.waves[i];
        for (const EnemyLayout& enemy : wave.enemies) {
            const std::string_view fault = FaultOfEnemy(enemy, wave, stops[i], survey, gaits);
            if (!fault.empty()) faults.push_back(fmt::format("an enemy of wave {} {}", i + 1, fault));
        }
    }
}

}  // namespace

// Gives one stop for each point with a wave, in the order of the walk, which is what lets waves
// find their stop by index. A stop is made from its own point and the one before, so a wave on the
// very first point gives none.
std::vector<Stop> StopsOf(const PlayerPath& path) {
    std::vector<Stop> stops;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        if (path.points[i].ActiveWave) stops.push_back(Stop::At(path.points[i - 1], path.points[i]));
    }
    return stops;
}

// The two maxima are taken apart: views of 900 triangles with 10 draws and of 500 with 40 give 900
// and 40, which no single view need cost. From each point it looks in 17 directions, up to 40
// degrees either side of the leg's heading in steps of 5.
ViewCost CostliestView(const PlayerPath& path, const ViewMeter& meter) {
    ViewCost most;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        for (const Vec3& feet : PointsBetween(path.points[i - 1].position, path.points[i].position, 2)) {
            for (float turn = -kTurnLimit; turn <= kTurnLimit; turn += 5) {
                const ViewCost cost = meter.From(feet + kUp * kEyeHeight, path.points[i].heading + turn);
                most = {std::max(most.triangles, cost.triangles), std::max(most.draws, cost.draws)};
            }
        }
    }
    return most;
}

std::vector<std::string> FaultsOf(const Level& level, const Survey& survey, const ViewMeter& meter,
                                  const Gaits& gaits) {
    Faults faults;
    // A level that the game refuses still goes through the other checks, so their faults are
    // listed with it.
    if (const auto fault = layouts::FaultOf(level.layout, level.path))
        faults.push_back("the game refuses it: " + fault->what);
    CheckCounts(level, faults);
    CheckPath(level.path, survey, faults);
    CheckWalk(level.path, survey, faults);
    CheckStopViews(level, survey, faults);
    CheckEnemies(level, survey, gaits, faults);
    const ViewCost cost = CostliestView(level.path, meter);
    if (cost.triangles > kViewBudget.triangles || cost.draws > kViewBudget.draws) {
        faults.push_back(fmt::format("a view takes {} triangles and {} draws", cost.triangles, cost.draws));
    }
    // The level's number is put in front here, once for the whole list, so the checks need not
    // name it.
    for (std::string& fault : faults) fault = fmt::format("level {}: {}", level.number, fault);
    return faults;
}

}  // namespace bake

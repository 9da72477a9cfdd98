#include "bake/places/levels/composer.h"

#include <algorithm>
#include <cmath>

#include "bake/places/levels/entrances.h"

namespace bake {
namespace {

using ClassEnum::MoveType;

constexpr float kShortestLeadIn = 11;

/// A walk's view turns about `kTurnStep` degrees at a point, its points then at least `kTurnSpacing` apart (the game
/// refuses points nearer than half a metre). Of a turn into a stop, the leg to the stop takes `kTurnIntoStop`.
constexpr float kTurnStep = 10;
constexpr float kTurnSpacing = 0.55f;
constexpr float kTurnIntoStop = 20;

constexpr float kSpotSpacing = 0.5f;
constexpr float kNearestEnemy = 8;
constexpr float kFarthestEnemy = 21;
/// Enemies nearer than this are big enough to aim at in comfort, and are preferred.
constexpr float kComfortableRange = 15;
constexpr float kDodgeRanges[] = {1.3f, 0.7f};

/// Within `kOnScreenYaw` an enemy is in view without turning. From `kFirstFlankedLevel` on, the last of a big wave
/// may stand farther out.
constexpr float kOnScreenYaw = 15;
constexpr float kFlankYaw = 28;
constexpr int kFirstFlankedLevel = 9;
constexpr int kSmallestFlankedWave = 4;

/// Someone on one knee is a smaller target, so beginners meet none.
constexpr int kFirstKneelingLevel = 3;
constexpr float kKneelChance = 0.35f;

/// What kind of post an enemy would like.
enum class Role { InCover, Above, InTheOpen, OnTheFlank };

/// A floor within range of a stop.
struct Spot {
    Vec3 feet{0};
    float yaw = 0;
    bool hasCover = false;

    bool IsRaised() const { return feet.y > 1; }
    bool Suits(Role role) const {
        if (role == Role::OnTheFlank) return std::abs(yaw) > kOnScreenYaw;
        if (role == Role::Above) return IsRaised();
        return !IsRaised() && hasCover == (role == Role::InCover);
    }
};

PlayerPath ComposePath(const LevelPlan& plan, const Route& route) {
    std::size_t firstStop = route.points.size() - 1;
    for (int stops = 0; stops < plan.firstStop;) stops += route.At(++firstStop).isStop;

    std::size_t index = firstStop;
    for (float leadIn = 0; leadIn < kShortestLeadIn && index > 0; --index) {
        leadIn += glm::distance(route.At(index - 1).position, route.At(index).position);
    }
    PlayerPath path{{{route.At(index).position, route.At(index + 1).heading}}};
    for (std::size_t stops = 0; stops < plan.waves.size();) {
        const Waypoint& point = route.At(++index);
        const bool isStop = point.isStop && index >= firstStop;
        path.points.push_back({point.position, point.heading, ClassEnum::PlayerRunType::Walk, isStop});
        stops += isStop;
    }
    return path;
}

/// How the view turns at one point of a walk: from `before` metres ahead of it to `after` metres past it.
struct Bend {
    float from = 0, by = 0;
    float before = 0, after = 0;

    float HeadingAt(float along) const { return from + by * (along + before) / (before + after); }
};

/// The game turns the player at each point of the walk, and swings round late; so a corner is turned in a few small
/// steps, half of them before it. A leg that ends at a stop stays whole, since its wave opens halfway along it.
PlayerPath RoundCorners(const PlayerPath& path) {
    const auto& points = path.points;
    // A step is left between the turns at the two ends of a leg.
    const auto room = [&](std::size_t leg) {
        return std::max(0.0f, glm::distance(points[leg].position, points[leg + 1].position) - kTurnSpacing);
    };
    // First each turn as it would be if it had its legs to itself; then the legs are shared out.
    std::vector<Bend> bends(points.size());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Bend& bend = bends[i];
        bend.from = points[i].heading;
        bend.by = DeltaAngle(points[i].heading, points[i + 1].heading);
        // The leg to a stop is long enough for the game's own turn, which eases in, to take a little of it.
        if (points[i + 1].ActiveWave) bend.by -= std::clamp(bend.by, -kTurnIntoStop, kTurnIntoStop);
        if (std::abs(bend.by) < 1) {
            bend = {};
            continue;
        }
        // Even a slight turn is worth a step, where there is room for one.
        const float wanted = std::max(kTurnSpacing, std::abs(bend.by) / kTurnStep * kTurnSpacing);
        const float roomBefore = points[i].ActiveWave ? 0 : room(i - 1);
        const float roomAfter = points[i + 1].ActiveWave ? 0 : room(i);
        bend.after = std::min(roomAfter, std::max(wanted / 2, wanted - roomBefore));
        bend.before = std::min(roomBefore, wanted - bend.after);
    }
    std::vector<Bend> shared = bends;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Bend& bend = shared[i];
        const float roomBefore = room(i - 1), roomAfter = room(i);
        bend.before = std::min(bend.before, std::max(roomBefore / 2, roomBefore - bends[i - 1].after));
        bend.after = std::min(bend.after, std::max(roomAfter / 2, roomAfter - bends[i + 1].before));
        // No step may be shorter than `kTurnSpacing`.
        if (bend.before < kTurnSpacing) bend.before = 0;
        if (bend.after < kTurnSpacing) bend.after = 0;
        if (bend.before + bend.after == 0) bend = {};
    }
    bends = std::move(shared);

    PlayerPath rounded{{points.front()}};
    // The steps on one side of a corner, `side` metres long, in the order they are walked.
    const auto addSteps = [&](std::size_t corner, float side, const Bend& bend) {
        const Vec3 way = side < 0 ? points[corner].position - points[corner - 1].position
                                  : points[corner + 1].position - points[corner].position;
        const int steps = static_cast<int>(std::abs(side) / kTurnSpacing);
        for (int step = side < 0 ? steps : 1; side < 0 ? step >= 1 : step <= steps; step += side < 0 ? -1 : 1) {
            const float along = side * static_cast<float>(step) / static_cast<float>(steps);
            rounded.points.push_back({points[corner].position + glm::normalize(way) * along, bend.HeadingAt(along),
                                      ClassEnum::PlayerRunType::Walk, false});
        }
    };
    for (std::size_t leg = 0; leg + 1 < points.size(); ++leg) {
        if (bends[leg].after > 0) addSteps(leg, bends[leg].after, bends[leg]);
        const std::size_t end = leg + 1;
        PlayerPathPoint corner = points[end];
        if (const Bend& bend = bends[end]; bend.before + bend.after > 0) {
            if (bend.before > 0) addSteps(end, -bend.before, bend);
            corner.heading = bend.HeadingAt(0);
        }
        rounded.points.push_back(corner);
    }
    return rounded;
}

/// Fills one stop with enemies.
class WaveComposer {
public:
    WaveComposer(const Stop& stop, int level, const std::vector<Bounds>& areas, const Survey& survey,
                 const Gaits& gaits, Dice& dice)
        : stop_(stop),
          kneelChance_(level >= kFirstKneelingLevel ? kKneelChance : 0),
          survey_(survey),
          gaits_(gaits),
          dice_(dice) {
        for (const Bounds& area : areas) FindSpots(area);
    }

    /// Falls back on other roles when no post suits. False when there is no post at all.
    bool Add(Role role) {
        std::vector<std::pair<float, Spot>> ranked;
        for (const Spot& spot : spots_) ranked.emplace_back(Drawback(spot, role), spot);
        std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
        return std::ranges::any_of(ranked, [&](const auto& entry) { return TryToMan(entry.second); });
    }

    EnemyWave wave;

private:
    void FindSpots(const Bounds& area) {
        for (float x = area.min.x; x <= area.max.x; x += kSpotSpacing) {
            for (float z = area.min.z; z <= area.max.z; z += kSpotSpacing) {
                const Vec3 level{x, stop_.eye.y, z};
                const float range = glm::distance(level, stop_.eye);
                if (range < kNearestEnemy || range > kFarthestEnemy) continue;
                const float yaw = stop_.AnglesTo(level).x;
                if (std::abs(yaw) > kFlankYaw) continue;
                for (const Vec3& feet : survey_.FloorsBelow({x, area.max.y, z})) {
                    if (feet.y > area.min.y - 0.1f) spots_.push_back({feet, yaw, survey_.HasCover(feet, stop_.eye)});
                }
            }
        }
    }

    /// Being on screen counts most, then suiting the role, then being near; chance decides among the rest.
    float Drawback(const Spot& spot, Role role) {
        const float offScreen = role == Role::OnTheFlank ? 0 : std::max(0.0f, std::abs(spot.yaw) - kOnScreenYaw);
        const float tooFar = std::max(0.0f, glm::distance(spot.feet, stop_.eye) - kComfortableRange);
        return (offScreen > 0 ? 100 + offScreen : 0) + (spot.Suits(role) ? 0 : 30) + tooFar + dice_.Between(0, 8);
    }

    bool TryToMan(const Spot& spot) {
        const auto isInTheWay = [&](const EnemyLayout& other) {
            return AppearToOverlap(spot.feet, other.path.back().position, stop_);
        };
        if (std::ranges::any_of(wave.enemies, isInTheWay)) return false;
        for (const float dodge : kDodgeRanges) {
            EnemyPathPoint post{spot.feet, HeadingTowards(spot.feet, stop_.eye), MoveType::Run, dodge};
            if (!survey_.FaultOfPost(post, stop_).empty()) continue;
            if (dice_.Chance(kneelChance_) && survey_.IsSeenKneeling(spot.feet, stop_.eye))
                post.movetype = MoveType::squat;
            const auto enemy = EntranceFinder(stop_, wave, survey_, gaits_, dice_).To(post);
            if (enemy) wave.enemies.push_back(*enemy);
            return enemy.has_value();
        }
        return false;
    }

    Stop stop_;
    float kneelChance_;
    const Survey& survey_;
    const Gaits& gaits_;
    Dice& dice_;
    std::vector<Spot> spots_;
};

std::vector<Role> CastRoles(int count, int level, Dice& dice) {
    std::vector<Role> roles{Role::InCover, Role::Above, Role::InTheOpen, Role::InCover, Role::Above};
    if (dice.Chance(0.4f)) std::swap(roles[1], roles[2]);
    if (dice.Chance(0.4f)) std::swap(roles[3], roles[4]);
    roles.resize(count, Role::InTheOpen);
    if (level >= kFirstFlankedLevel && count >= kSmallestFlankedWave && dice.Chance(0.5f))
        roles.back() = Role::OnTheFlank;
    return roles;
}

}  // namespace

Level ComposeLevel(const LevelPlan& plan, const PlaceRoutes& place, const Survey& survey, const Gaits& gaits) {
    Dice dice(plan.level);
    Level level{plan.level, RoundCorners(ComposePath(plan, place.routes[plan.route]))};
    const auto& points = level.path.points;
    auto& waves = level.layout.waves;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].ActiveWave) continue;
        WaveComposer composer(Stop::At(points[i - 1], points[i]), plan.level, place.enemySpots, survey, gaits, dice);
        for (const Role role : CastRoles(plan.waves[waves.size()], plan.level, dice)) {
            if (!composer.Add(role)) level.crowdedStops.push_back(points[i].position);
        }
        waves.push_back(std::move(composer.wave));
    }
    return level;
}

}  // namespace bake

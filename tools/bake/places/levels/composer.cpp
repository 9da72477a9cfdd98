#include "bake/places/levels/composer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

using ClassEnum::MoveType;

constexpr float kShortestLeadIn = 11;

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

constexpr float kShortestRun = 2.5f;
constexpr float kLongestRun = 9;
constexpr float kRunStep = 0.65f;
constexpr int kRunDirections = 20;
constexpr float kElbowRoom = 0.9f;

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

/// Fills one stop with enemies.
class WaveComposer {
public:
    WaveComposer(const Stop& stop, const std::vector<Bounds>& areas, const Survey& survey, Dice& dice)
        : stop_(stop), survey_(survey), dice_(dice) {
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
            const EnemyPathPoint post{spot.feet, HeadingTowards(spot.feet, stop_.eye), MoveType::Run, dodge};
            if (!survey_.FaultOfPost(post, stop_).empty()) continue;
            const auto enemy = FindEntrance(post);
            if (enemy) wave.enemies.push_back(*enemy);
            return enemy.has_value();
        }
        return false;
    }

    /// Calls `arrive` with the points that can be run to in a straight line, nearest first, until it returns true.
    bool RunOutFrom(Vec3 origin, float farthest, float stride, const std::function<bool(Vec3, float)>& arrive) {
        const float turn = dice_.Between(0, 360);
        std::vector<Vec3> directions;
        for (int i = 0; i < kRunDirections; ++i) directions.push_back(Along(turn + 360.0f * i / kRunDirections));
        for (float length = stride; length <= farthest; length += stride) {
            std::erase_if(directions, [&](Vec3 direction) {
                // A little wider than needed, since the way is tested in strides and later checked whole.
                return !survey_.CanWalk(origin + direction * (length - stride), origin + direction * length,
                                        kSoldierRadius * 1.1f);
            });
            if (std::ranges::any_of(directions,
                                    [&](Vec3 direction) { return arrive(origin + direction * length, length); }))
                return true;
        }
        return false;
    }

    bool IsGoodLair(Vec3 feet) const {
        const auto isTaken = [&](const EnemyLayout& other) { return glm::distance(other.position, feet) < kElbowRoom; };
        return std::ranges::none_of(wave.enemies, isTaken) && survey_.IsHidden(feet, stop_.openingEye) &&
               survey_.IsHidden(feet, stop_.eye);
    }

    /// A hiding place with a straight run to the post, or failing that a run round one corner.
    std::optional<EnemyLayout> FindEntrance(const EnemyPathPoint& post) {
        std::optional<EnemyLayout> enemy;
        const auto hideAround = [&](const std::vector<EnemyPathPoint>& path, float runSoFar) {
            const Vec3 first = path.front().position;
            return RunOutFrom(first, kLongestRun - runSoFar, kRunStep, [&](Vec3 lair, float length) {
                if (runSoFar + length < kShortestRun || !IsGoodLair(lair) ||
                    !survey_.CanWalk(lair, first, kSoldierRadius))
                    return false;
                enemy = {lair, HeadingTowards(lair, first), path};
                return true;
            });
        };
        if (hideAround({post}, 0)) return enemy;
        RunOutFrom(post.position, kLongestRun / 2, kRunStep * 3, [&](Vec3 corner, float length) {
            return survey_.CanWalk(corner, post.position, kSoldierRadius) &&
                   hideAround({{corner, HeadingTowards(corner, post.position), MoveType::Run}, post}, length);
        });
        return enemy;
    }

    Stop stop_;
    const Survey& survey_;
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

Level ComposeLevel(const LevelPlan& plan, const PlaceRoutes& place, const Survey& survey) {
    Dice dice(plan.level);
    Level level{plan.level, ComposePath(plan, place.routes[plan.route])};
    const auto& points = level.path.points;
    auto& waves = level.layout.waves;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].ActiveWave) continue;
        WaveComposer composer(Stop::At(points[i - 1], points[i]), place.enemySpots, survey, dice);
        for (const Role role : CastRoles(plan.waves[waves.size()], plan.level, dice)) {
            if (composer.Add(role)) continue;
            throw std::runtime_error(fmt::format("level {}: the stop at x {}, z {} has room for only {} enemies",
                                                 plan.level, points[i].position.x, points[i].position.z,
                                                 composer.wave.enemies.size()));
        }
        waves.push_back(std::move(composer.wave));
    }
    return level;
}

}  // namespace bake

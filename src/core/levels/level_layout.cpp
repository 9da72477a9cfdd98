#include "core/levels/level_layout.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<Vec3> {
    static void to_json(json& out, const Vec3& vector) { out = {vector.x, vector.y, vector.z}; }
    static void from_json(const json& in, Vec3& vector) {
        vector = {in.at(0).get<float>(), in.at(1).get<float>(), in.at(2).get<float>()};
    }
};

template <>
struct nlohmann::adl_serializer<Color> {
    static void to_json(json& out, const Color& color) { out = color.Rgb(); }
    static void from_json(const json& in, Color& color) {
        const auto rgb = in.get<Vec3>();
        color = {rgb.r, rgb.g, rgb.b};
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EnemyPathPoint, position, heading, movetype, eluderange)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EnemyLayout, position, heading, path)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EnemyWave, enemies)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WaveLayout, place, waves)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerPathPoint, position, heading, PlayerRunType, ActiveWave)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerPath, points)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlaceLook, skyTop, skyHorizon, skyGround, fogColor, fogStart, fogEnd, toSun,
                                   sunColor, skyLight, groundLight)

namespace layouts {
namespace {

/// Farther than any stop looks: the bake puts posts 8 to 21 m from their stop.
constexpr float kReachMetres = 100;

/// Where the enemy fights from: the end of his way in, or where he waits when he has none.
Vec3 PostOf(const EnemyLayout& enemy) {
    return enemy.path.empty() ? enemy.position : enemy.path.back().position;
}

}  // namespace

WaveBundle ReadWaveBundle(std::string_view json) {
    return nlohmann::json::parse(json).get<WaveBundle>();
}

PlayerBundle ReadPlayerBundle(std::string_view json) {
    return nlohmann::json::parse(json).get<PlayerBundle>();
}

PlaceLook ReadPlaceLook(std::string_view json) {
    return nlohmann::json::parse(json).get<PlaceLook>();
}

std::optional<LevelFault> FaultOf(const WaveLayout& waves, const PlayerPath& path) {
    if (path.points.size() < 2) return LevelFault{true, "its path has fewer than two points"};
    std::vector<Vec3> stops;
    for (const PlayerPathPoint& point : path.points) {
        if (point.ActiveWave) stops.push_back(point.position);
    }
    if (stops.empty()) return LevelFault{true, "its path has no stop"};
    if (waves.waves.empty()) return LevelFault{false, "it has no wave"};
    if (stops.size() < waves.waves.size()) {
        return LevelFault{true, fmt::format("its path has {} stops for {} waves", stops.size(), waves.waves.size())};
    }
    for (std::size_t number = 0; number < waves.waves.size(); ++number) {
        const auto& enemies = waves.waves[number].enemies;
        if (enemies.empty()) return LevelFault{false, fmt::format("its wave {} has no enemy", number + 1)};
        for (const EnemyLayout& enemy : enemies) {
            // Written this way round, a position that is not a number is out of reach too.
            if (!(glm::distance(PostOf(enemy), stops[number]) <= kReachMetres))
                return LevelFault{false, fmt::format("an enemy of its wave {} is out of reach", number + 1)};
        }
    }
    return std::nullopt;
}

std::string ToJson(const WaveBundle& bundle) {
    return nlohmann::json(bundle).dump();
}

std::string ToJson(const PlayerBundle& bundle) {
    return nlohmann::json(bundle).dump();
}

std::string ToJson(const PlaceLook& look) {
    return nlohmann::json(look).dump();
}

}  // namespace layouts

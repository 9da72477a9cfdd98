#include "core/levels/level_layout.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<Vec3> {
    static void to_json(json& out, const Vec3& vector) { out = {vector.x, vector.y, vector.z}; }
    static void from_json(const json& in, Vec3& vector) {
        if (in.size() != 3) throw std::out_of_range("a point or a colour is three numbers");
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
/// No number of a layout or a look comes near this, and every number below it fits a float and an int.
constexpr double kLargestNumber = 1e6;
/// Shorter than any step of a walk; the bake makes none under 2 m.
constexpr float kShortestStepMetres = 0.5f;
/// Two enemies of a wave closer than this stand inside each other; the bake keeps them more than 1 m apart.
constexpr float kNearestPostsMetres = 0.5f;
/// A light may be brighter than white, but not by much.
constexpr float kBrightestLight = 2;

/// Throws unless every number in the text is one that the bake could have written.
void RequireSaneNumbers(const nlohmann::json& json) {
    if (json.is_number()) {
        if (!(std::abs(json.get<double>()) <= kLargestNumber)) throw std::out_of_range("a number is out of range");
    } else if (json.is_structured()) {
        for (const auto& item : json) RequireSaneNumbers(item);
    }
}

nlohmann::json ParseSane(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text);
    RequireSaneNumbers(json);
    return json;
}

template <NamedEnum E>
void RequireKnown(E value) {
    if (EnumName(value).empty()) throw std::out_of_range(fmt::format("{} is no known value", static_cast<int>(value)));
}

void RequireBetween(const Color& color, float brightest) {
    for (const float channel : {color.r, color.g, color.b}) {
        if (!(channel >= 0 && channel <= brightest)) throw std::out_of_range("a colour is out of range");
    }
}

/// Where the enemy fights from: the end of his way in, or where he waits when he has none.
Vec3 PostOf(const EnemyLayout& enemy) {
    return enemy.path.empty() ? enemy.position : enemy.path.back().position;
}

}  // namespace

WaveBundle ReadWaveBundle(std::string_view json) {
    auto bundle = ParseSane(json).get<WaveBundle>();
    for (const auto& [name, layout] : bundle) {
        for (const EnemyWave& wave : layout.waves) {
            for (const EnemyLayout& enemy : wave.enemies) {
                for (const EnemyPathPoint& point : enemy.path) RequireKnown(point.movetype);
            }
        }
    }
    return bundle;
}

PlayerBundle ReadPlayerBundle(std::string_view json) {
    auto bundle = ParseSane(json).get<PlayerBundle>();
    for (const auto& [name, path] : bundle) {
        for (const PlayerPathPoint& point : path.points) RequireKnown(point.PlayerRunType);
    }
    return bundle;
}

PlaceLook ReadPlaceLook(std::string_view json) {
    const auto look = ParseSane(json).get<PlaceLook>();
    for (const Color& color : {look.skyTop, look.skyHorizon, look.skyGround, look.fogColor}) RequireBetween(color, 1);
    for (const Color& light : {look.sunColor, look.skyLight, look.groundLight}) RequireBetween(light, kBrightestLight);
    if (!(look.fogStart >= 0 && look.fogStart < look.fogEnd)) throw std::out_of_range("the fog ends before it starts");
    if (!(std::abs(glm::length(look.toSun) - 1) < 0.01f)) throw std::out_of_range("the way to the sun is no direction");
    return look;
}

std::optional<LevelFault> FaultOf(const WaveLayout& waves, const PlayerPath& path) {
    if (path.points.size() < 2) return LevelFault{LevelFault::Path, "its path has fewer than two points"};
    std::vector<Vec3> stops;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        const PlayerPathPoint& point = path.points[i];
        if (i > 0 && !(glm::distance(path.points[i - 1].position, point.position) >= kShortestStepMetres))
            return LevelFault{LevelFault::Path, fmt::format("its path does not move on at point {}", i + 1)};
        if (point.ActiveWave) stops.push_back(point.position);
    }
    if (stops.empty()) return LevelFault{LevelFault::Path, "its path has no stop"};

    if (waves.waves.empty()) return LevelFault{LevelFault::Waves, "it has no wave"};
    for (std::size_t number = 1; const EnemyWave& wave : waves.waves) {
        if (wave.enemies.empty()) return LevelFault{LevelFault::Waves, fmt::format("its wave {} has no enemy", number)};
        for (auto enemy = wave.enemies.begin(); enemy != wave.enemies.end(); ++enemy) {
            for (auto other = wave.enemies.begin(); other != enemy; ++other) {
                if (!(glm::distance(PostOf(*enemy), PostOf(*other)) >= kNearestPostsMetres))
                    return LevelFault{LevelFault::Waves,
                                      fmt::format("two enemies of its wave {} share a post", number)};
            }
        }
        ++number;
    }

    // From here on the two files disagree, and either may be the damaged one.
    if (stops.size() < waves.waves.size()) {
        return LevelFault{LevelFault::Either,
                          fmt::format("its path has {} stops for {} waves", stops.size(), waves.waves.size())};
    }
    for (std::size_t number = 0; number < waves.waves.size(); ++number) {
        for (const EnemyLayout& enemy : waves.waves[number].enemies) {
            if (!(glm::distance(PostOf(enemy), stops[number]) <= kReachMetres))
                return LevelFault{LevelFault::Either,
                                  fmt::format("an enemy of its wave {} is out of reach", number + 1)};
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

#include "core/levels/level_layout.h"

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

WaveBundle ReadWaveBundle(std::string_view json) {
    return nlohmann::json::parse(json).get<WaveBundle>();
}

PlayerBundle ReadPlayerBundle(std::string_view json) {
    return nlohmann::json::parse(json).get<PlayerBundle>();
}

PlaceLook ReadPlaceLook(std::string_view json) {
    return nlohmann::json::parse(json).get<PlaceLook>();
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

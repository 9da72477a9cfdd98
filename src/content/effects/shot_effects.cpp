#include "content/effects/shot_effects.h"

#include <array>

#include <fmt/format.h>

#include "content/effects/battle_effects.h"
#include "content/effects/layers.h"
#include "core/resources/resource.h"

namespace effects {
namespace {

/// How a gun effect's pieces leave the hit.
enum class Flight {
    Shoot,   ///< Straight out, point first.
    Spray,   ///< Point first, in falling arcs.
    Tumble,  ///< Spinning, and heavy.
    Drift,   ///< Spinning, slow and weightless.
    Rise,    ///< Upright and upwards.
};

/// A gun effect: an emblem that flashes at the hit, and pieces that fly from it.
struct Recipe {
    std::string_view emblem;
    std::uint32_t emblemColor;
    float emblemSpin;  ///< Degrees a second; an emblem that does not spin stands upright.
    std::string_view piece;
    std::uint32_t pieceColor;
    Flight flight;
};

// clang-format off
/// In the order of assets/tables/gun_effects.csv.
constexpr std::array<Recipe, 23> kRecipes{{
    {"burst",     0xFFD52E,  120, "shard",     0xFFF08A, Flight::Shoot},   // Spark
    {"flame",     0xFF8A1E,    0, "chip",      0xFF5A1E, Flight::Rise},    // Ember
    {"snowflake", 0x8FE4FF,   90, "snowflake", 0xE2F8FF, Flight::Drift},   // Frost
    {"splash",    0x7CE01E,   40, "bubble",    0xB8FF3C, Flight::Rise},    // Venom
    {"bolt",      0xFFF02E,    0, "bolt",      0x4FD8FF, Flight::Shoot},   // Volt
    {"clover",    0x3CD455,  160, "star",      0xFFD24A, Flight::Tumble},  // Fortune
    {"wave",      0x2491FF,    0, "drop",      0x6FD6FF, Flight::Spray},   // Tide
    {"gem",       0xB55CFF,    0, "shard",     0xD9A2FF, Flight::Tumble},  // Amethyst
    {"burst",     0xFF3D1A, -200, "flame",     0xFFA51E, Flight::Rise},    // Blaze
    {"hexagon",   0x1ED69A,  120, "leaf",      0x6BF0A8, Flight::Drift},   // Jade
    {"flower",    0xFF74B4,  140, "petal",     0xFFC2DE, Flight::Drift},   // Blossom
    {"atom",      0xFF3CE6,  420, "hexagon",   0x5BE8FF, Flight::Shoot},   // Plasma
    {"crystals",  0x58B8FF,    0, "shard",     0xC8F2FF, Flight::Shoot},   // Glacier
    {"splash",    0xFF4A12,  -60, "chip",      0x6E2A1C, Flight::Tumble},  // Magma
    {"cloud",     0x7C8CFF,    0, "bolt",      0xFFF36B, Flight::Spray},   // Storm
    {"veil",      0x3CFFC0,    0, "veil",      0xC47CFF, Flight::Rise},    // Aurora
    {"ghost",     0xC9C2FF,    0, "flame",     0x62F0E0, Flight::Rise},    // Phantom
    {"sun",       0xFFB81E,  180, "drop",      0xFF7A1E, Flight::Shoot},   // Solar
    {"comet",     0x4FC4FF,    0, "star",      0xFFF2B0, Flight::Spray},   // Comet
    {"swirl",     0x8A4CFF, -520, "flare",     0xFF8AE0, Flight::Drift},   // Nebula
    {"claws",     0xF0222E,    0, "flame",     0xFFC22E, Flight::Tumble},  // Dragon
    {"eclipse",   0xFFC85A,   70, "crescent",  0x5A3CA8, Flight::Shoot},   // Eclipse
    {"flare",     0x9CF0FF,  110, "flare",     0xFF6AD5, Flight::Shoot},   // Nova
}};
// clang-format on

/// The scale that the game manager gives a gun effect's node.
constexpr float kShotScale = 0.3f;
/// From these on, an effect also has a shockwave, and then sparks.
constexpr int kFirstWithShockwave = 7;
constexpr int kFirstWithSparks = 15;

ParticleSettings Emblem(const Recipe& recipe, Color color, float size) {
    ParticleSettings emblem = Flash(fmt::format("effects/{}", recipe.emblem), color, size, 0.24f);
    emblem.size = emblem.size.max;
    emblem.angle = 0;
    emblem.spin = recipe.emblemSpin;
    return emblem;
}

ParticleSettings FlyingPieces(const Recipe& recipe, int count) {
    const std::string sprite = fmt::format("effects/{}", recipe.piece);
    const Color color = Color::Hex(recipe.pieceColor);
    switch (recipe.flight) {
    case Flight::Shoot: return Darts(sprite, color, count, 0.38f, 1, 0.35f);
    case Flight::Spray: return Falling(Darts(sprite, color, count, 0.32f, 1, 0.55f), 8);
    case Flight::Tumble: return Falling(Pieces(sprite, color, count, 0.28f, 1, 0.6f), 8);
    case Flight::Drift: return Pieces(sprite, color, count, 0.28f, 0.9f, 0.7f);
    case Flight::Rise: break;
    }
    ParticleSettings rising = Falling(Pieces(sprite, color, count, 0.3f, 0.7f, 0.6f), -7);
    rising.angle = {-15, 15};
    rising.spin = 0;
    return rising;
}

}  // namespace

std::vector<ParticleSettings> ShotLayers(int id) {
    const Recipe& recipe = kRecipes.at(id - 1);
    const Color color = Color::Hex(recipe.emblemColor);
    const float size = 0.75f + 0.01f * id;

    std::vector layers{Glow(color.WithAlpha(0.8f), 2 * size, 0.2f)};
    if (id >= kFirstWithShockwave) layers.push_back(Shockwave(color, 2 * size, 0.3f));
    if (id >= kFirstWithSparks) layers.push_back(Sparks(Lerp(color, kWhite, 0.5f), 8, 1.1f, 0.3f));
    layers.push_back(FlyingPieces(recipe, 7 + id / 5));
    layers.push_back(Emblem(recipe, color, size));
    layers.push_back(Additive(Emblem(recipe, kWhite.WithAlpha(0.55f), size * 0.6f)));
    return layers;
}

void FillResources(Resource& resource) {
    resource.bulletParsystem = {"PlainHit", AddPlainHit};
    resource.goldBigGore = {"GoldHit", AddGoldHit};
    resource._huojianbaozha_par = {"BombBlast", AddBombBlast};
    for (int id = 1; id <= std::ssize(kRecipes); ++id) {
        const auto build = [id](Node& node) { AddHit(node, ShotLayers(id), kShotScale); };
        resource.ShotEffects.push_back({id, {fmt::format("ShotEffect{}", id), build}});
    }
}

}  // namespace effects

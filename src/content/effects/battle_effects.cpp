#include "content/effects/battle_effects.h"

#include <vector>

#include "content/effects/layers.h"

namespace effects {
namespace {

constexpr Color kDust = Color::Hex(0xD9D2C4, 0.7f);
constexpr Color kSoot = Color::Hex(0x4A4644, 0.85f);
constexpr Color kScrap = Color::Hex(0x39424C);
constexpr Color kSpark = Color::Hex(0xFFC83D);

// The scales that the rules give these effects' nodes.
constexpr float kGearScale = 0.5f;
constexpr float kGoldHitScale = 0.03f;
constexpr float kBombScale = 10;

/// The layer staying where it was born when its node is played somewhere else.
ParticleSettings LeftBehind(ParticleSettings layer) {
    layer.worldSpace = true;
    return layer;
}

/// The layer laid along its node's way, without end.
ParticleSettings Trail(ParticleSettings layer, float perMetre) {
    layer.burst = 0;
    layer.perMetre = perMetre;
    layer.perSecond = 20;
    layer.loop = true;
    layer.duration = 1;
    return LeftBehind(layer);
}

/// Puffs that cool from yellow to a dark red.
ParticleSettings Fireball(int count, float size, float seconds) {
    ParticleSettings fire = Smoke(Color::Hex(0xFFDC48), count, size, seconds);
    fire.endTint = {1, 0.25f, 0.05f};
    fire.fadeOut = 0.35f;
    return fire;
}

/// An explosion `diameter` across.
std::vector<ParticleSettings> Explosion(float diameter) {
    std::vector layers{Delayed(Smoke(kSoot, 8, 1.3f, 1), 0.08f),
                       Fireball(9, 1, 0.5f),
                       Additive(Smoke(Color::Hex(0xFF9C78, 0.4f), 5, 0.7f, 0.4f)),
                       Glow(kFire, 1.8f, 0.35f),
                       Shockwave(kHeat.WithAlpha(0.7f), 1.7f, 0.3f),
                       Falling(Pieces("effects/chip", kScrap, 9, 0.09f, 1, 0.8f), 3.5f),
                       Falling(Sparks(kHeat, 16, 1, 0.5f), 1.5f),
                       Flash("effects/flash", kHeat, 1.3f, 0.1f)};
    for (ParticleSettings& layer : layers) layer = LeftBehind(Scaled(layer, diameter));
    return layers;
}

}  // namespace

ParticleSystem& AddMuzzleFlash(Node& node) {
    return AddInWorld(
        node, {Flash("effects/flash", kFire, 0.21f, 0.05f), Additive(Flash("effects/flash", kHeat, 0.12f, 0.045f)),
               Glow(kWhite, 0.12f, 0.045f), LeftBehind(Delayed(Smoke(kDust.WithAlpha(0.16f), 2, 0.12f, 0.4f), 0.04f))});
}

ParticleSystem& AddEnemyMuzzleFlash(Node& node) {
    return AddInWorld(node, {Flash("effects/flash", kFire, 0.85f, 0.1f), Flash("effects/flash", kHeat, 0.5f, 0.09f),
                             Glow(kFire, 1, 0.1f)});
}

ParticleSystem& AddBulletImpact(Node& node) {
    return AddInWorld(node, {Smoke(kDust, 2, 0.3f, 0.35f), Falling(Sparks(kHeat, 4, 0.3f, 0.2f), 3)});
}

ParticleSystem& AddRocketTrail(Node& node) {
    return AddInWorld(node, {Trail(Smoke(kDust, 0, 0.75f, 0.8f), 4), Trail(Fireball(0, 0.45f, 0.16f), 6),
                             Trail(Glow(kFire, 0.7f, 0.06f), 0)});
}

ParticleSystem& AddExplosion(Node& node, float diameter) {
    return AddInWorld(node, Explosion(diameter));
}

ParticleSystem& AddGearExplosion(Node& node) {
    return AddInWorld(node, Explosion(1.8f), kGearScale);
}

ParticleSystem& AddGrenadeSmoke(Node& node) {
    // The burning fuse is what gives a grenadier away from afar.
    std::vector layers{Trail(Smoke(kWhite.WithAlpha(0.8f), 0, 0.7f, 0.6f), 4),
                       Trail(Flash("kit/glow", Color::Hex(0xFF2A18), 0.9f, 0.1f), 0),
                       Trail(Flash("effects/flash", kWhite, 0.35f, 0.07f), 0)};
    for (ParticleSettings& layer : layers) layer.playOnEnable = true;
    return AddInWorld(node, layers);
}

ParticleSystem& AddPlainHit(Node& node) {
    return AddHit(node, {Smoke(kDust.WithAlpha(0.5f), 3, 0.7f, 0.3f), Flash("effects/flash", kFire, 0.85f, 0.11f),
                         Flash("effects/flash", kHeat, 0.5f, 0.09f), Falling(Sparks(kSpark, 9, 0.9f, 0.28f), 5)});
}

ParticleSystem& AddGoldHit(Node& node) {
    // A fast gun plays this many times a second: a few small coins that fly clear of the body and drop, not a cloud
    // in front of it.
    ParticleSettings coins = Falling(Pieces("icons/gold", kWhite, 3, 0.2f, 1.6f, 0.6f), 7);
    coins.radius = 0.35f;
    coins.endSize = 0.9f;
    return AddHit(node, {Glow(kSpark, 0.45f, 0.12f), coins, Pieces("kit/sparkle", kHeat, 2, 0.2f, 1.2f, 0.4f)},
                  kGoldHitScale);
}

ParticleSystem& AddBombBlast(Node& node) {
    // Drawn small and so near that no ground in view can cut through it. It hides the bomb and the defuser, too.
    constexpr float kDrawnNearer = 5.8f;
    std::vector layers = Explosion(2.2f);
    layers.push_back(Delayed(Fireball(9, 3, 0.9f), 0.25f));
    layers.push_back(Delayed(Glow(kHeat, 3, 0.6f), 0.25f));
    for (ParticleSettings& layer : layers) layer.nearer = kDrawnNearer;
    return AddInWorld(node, layers, kBombScale);
}

}  // namespace effects

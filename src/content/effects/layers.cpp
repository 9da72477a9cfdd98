/*
 * Builds the settings of single emitters and puts stacks of them on a node. Flash and Pieces are
 * the two bases; the other builders start from one of them, directly or through Darts, and
 * overwrite a few fields. The modifiers take a layer by value and return the changed copy, so
 * calls nest. The Add functions create one ParticleSystem per layer on the same node and return
 * the first, so a fresh node needs at least one layer.
 */
#include "content/effects/layers.h"

namespace effects {
namespace {

/// Pieces lose speed at this rate, measured in lifetimes: they are nearly at rest when they go.
constexpr float kBraking = 3;
/// Enough to clear a soldier's rifle or shield.
constexpr float kHitClearance = 1;

Range operator*(Range range, float factor) {
    return {range.min * factor, range.max * factor};
}

}  // namespace

ParticleSettings Flash(std::string_view sprite, Color color, float size, float seconds) {
    return {.sprite = LoadSprite(sprite),
            .additive = false,
            .burst = 1,
            .lifetime = seconds,
            .size = Range{0.6f, 0.72f} * size,
            .angle = kAnyAngle,
            .endSize = 1.5f,
            .startColor = color};
}

ParticleSettings Glow(Color color, float size, float seconds) {
    return Additive(Flash("kit/glow", color, size, seconds));
}

ParticleSettings Shockwave(Color color, float size, float seconds) {
    ParticleSettings ring = Flash("effects/shockwave", color, size, seconds);
    // Replaces Flash's random size: the ring starts at a quarter, and an endSize of 4 brings it to
    // exactly `size`.
    ring.size = size / 4;
    ring.endSize = 4;
    ring.fadeOut = 0.7f;
    return ring;
}

ParticleSettings Pieces(std::string_view sprite, Color color, int count, float size, float reach, float seconds) {
    // With drag in proportion to speed, a piece gets just under speed / drag far, so `reach *
    // drag` below suits any lifetime. For reach 1 and 0.6 seconds, drag is 5 and speeds are 2.75
    // to 6, which carry pieces about 0.55 to 1.2.
    const float drag = kBraking / seconds;
    return {.sprite = LoadSprite(sprite),
            .additive = false,
            .burst = count,
            .radius = reach / 8,
            .lifetime = Range{0.7f, 1.1f} * seconds,
            .speed = Range{0.55f, 1.2f} * (reach * drag),
            .size = Range{0.7f, 1.2f} * size,
            .angle = kAnyAngle,
            .spin = {-360, 360},
            .drag = drag,
            .endSize = 0.6f,
            .startColor = color,
            .fadeOut = 0.3f};
}

ParticleSettings Darts(std::string_view sprite, Color color, int count, float size, float reach, float seconds) {
    ParticleSettings darts = Pieces(sprite, color, count, size, reach, seconds);
    darts.facing = ParticleSettings::Facing::Velocity;
    return darts;
}

ParticleSettings Sparks(Color color, int count, float reach, float seconds) {
    ParticleSettings sparks = Darts("effects/streak", color, count, reach / 14, reach, seconds);
    sparks.aspect = 7;
    sparks.radius = reach / 3;
    sparks.endSize = 0.35f;
    return sparks;
}

ParticleSettings Smoke(Color color, int count, float size, float seconds) {
    ParticleSettings smoke = Pieces("effects/puff", color, count, size * 0.3f, size * 0.3f, seconds);
    smoke.spin = {-50, 50};
    // Negative gravity lifts. Falling applied to smoke would replace this, not add to it.
    smoke.gravity = -size / seconds;
    smoke.endSize = 1.9f;
    smoke.fadeOut = 0.65f;
    return smoke;
}

ParticleSettings Falling(ParticleSettings layer, float gravity) {
    layer.gravity = gravity;
    return layer;
}

ParticleSettings Delayed(ParticleSettings layer, float seconds) {
    layer.delay = seconds;
    return layer;
}

ParticleSettings Additive(ParticleSettings layer) {
    layer.additive = true;
    return layer;
}

ParticleSettings Scaled(ParticleSettings layer, float factor) {
    // Drag, lifetime and endSize stay as they are: they are rates, times and ratios, not lengths.
    layer.radius *= factor;
    layer.box *= factor;
    layer.speed = layer.speed * factor;
    layer.size = layer.size * factor;
    layer.gravity *= factor;
    return layer;
}

// All layers share one node, so rules that scale an effect's root and rules that scale each of its nodes do the same.
ParticleSystem& AddInWorld(Node& node, std::span<const ParticleSettings> layers, float nodeScale) {
    for (ParticleSettings layer : layers) {
        layer.inheritScale = false;
        // Dividing by the node's scale cancels it: at 0.3 a length of 1 is stored as 3.33, and
        // 3.33 * 0.3 is 1 again. `nodeScale` must not be zero.
        node.Add<ParticleSystem>(Scaled(layer, 1 / nodeScale));
    }
    return *node.Get<ParticleSystem>();
}

ParticleSystem& AddInWorld(Node& node, std::initializer_list<ParticleSettings> layers, float nodeScale) {
    // The explicit span picks the other overload; passing `layers` itself would call this one
    // again without end.
    return AddInWorld(node, std::span(layers), nodeScale);
}

ParticleSystem& AddHit(Node& node, std::vector<ParticleSettings> layers, float nodeScale) {
    // The vector is this function's own copy, so the caller's layers keep their settings.
    for (ParticleSettings& layer : layers) {
        layer.worldSpace = true;
        layer.nearer = kHitClearance;
    }
    return AddInWorld(node, layers, nodeScale);
}

ParticleSystem& AddInPanel(Node& node, std::span<const ParticleSettings> layers, bool playWhenShown) {
    for (ParticleSettings layer : layers) {
        layer.unscaledTime = true;
        layer.playOnEnable = playWhenShown;
        node.Add<ParticleSystem>(layer);
    }
    return *node.Get<ParticleSystem>();
}

}  // namespace effects

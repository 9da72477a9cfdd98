#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

/// A value drawn anew for each particle.
struct Range {
    constexpr Range(float both = 0) : min(both), max(both) {}
    constexpr Range(float least, float most) : min(least), max(most) {}

    float min, max;
};

/// What an emitter emits. Lengths are in the units of its node: metres in the world, canvas units in a panel.
struct ParticleSettings {
    enum class Shape {
        Sphere,  ///< From within `radius`, outwards.
        Cone,    ///< From a disc of `radius`, along z, up to `coneAngle` off it.
        Circle,  ///< From the rim of `radius` in the x-y plane, outwards.
        Box,     ///< From within `box`, along y.
    };
    enum class Facing {
        Viewer,
        Velocity,  ///< Turned to the viewer, with the sprite's x axis along its flight.
        Emitter,   ///< Flat in the node's x-y plane.
    };

    const Sprite* sprite = nullptr;
    bool additive = true;
    Facing facing = Facing::Viewer;
    float aspect = 1;  ///< Width over height.
    /// Metres by which it is drawn nearer to the camera, so that the figure it plays on does not hide it.
    float nearer = 0;

    bool playOnEnable = false;
    bool loop = false;
    bool unscaledTime = false;
    float delay = 0;
    float duration = 0;  ///< Of the steady emission, and of one round when it loops.
    int burst = 0;       ///< At the start of each round.
    float perSecond = 0;
    float perMetre = 0;  ///< Along the way the node moves: a trail.

    Shape shape = Shape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{0};
    /// True: particles stay behind when the node moves.
    bool worldSpace = false;
    /// False: only the node's own scale counts, not that of its ancestors.
    bool inheritScale = true;

    Range lifetime = 1;
    Range speed = 0;
    Range size = 1;
    Range angle = 0;
    Range spin = 0;     ///< Degrees a second.
    float gravity = 0;  ///< Negative rises.
    float drag = 0;     ///< The rate at which speed dies away.

    float endSize = 1;  ///< Times the size at birth. Most of the change comes early.
    Color startColor = kWhite;
    Color endTint = kWhite;  ///< The colour at death is `startColor` times this.
    float fadeIn = 0;        ///< Shares of the lifetime.
    float fadeOut = 0.5f;
};

/// One emitter. An effect is a node with an emitter and more of them under it: `Play` and `Stop` reach them all.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(const ParticleSettings& initial = {}) : settings(initial) {}

    /// Starts emitting from the beginning. Particles that are still alive stay.
    void Play();
    void PlayAt(Vec3 worldPoint) {
        GetNode().SetPosition(worldPoint);
        Play();
    }
    /// Stops emitting and lets the particles live out.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Emitting or with particles alive, here or under this node.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    ParticleSettings settings;

private:
    struct Particle {
        Vec3 position, velocity;
        float size, angle, spin, age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void OnDraw(Painter& painter) override;

    void Begin();
    void Emit(float delta);
    void Spawn(Vec3 worldOrigin);
    float UnitLength() const;
    Color ColorAt(float life) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0;
    Vec3 lastOrigin_{0};
};

#pragma once

#include <functional>

#include "core/tables/class_enum.h"
#include "platform/scene/node.h"

class MeshRenderer;
class ParticleSystem;

/// A tracer or a rocket from the pool. The shooter places and shows it; it flies, and goes back a second after it has
/// landed. It hurts nobody itself.
class Bullet : public Component {
public:
    /// Shows it under `level` at the world point `muzzle`, pointing at `target`.
    void Place(Node& level, Vec3 muzzle, Vec3 target, Vec3 scale);
    /// A tracer of the player's, which takes `bulletSpeedTime` seconds.
    void Move(Vec3 exitpos, float bulletSpeedTime, std::function<void()> onArrival);
    /// An enemy's projectile, which takes `bulletSpeedTime` seconds for every 30 m.
    void Move(Vec3 exitpos, float bulletSpeedTime, ClassEnum::BulletType bulletType);

    Ref<MeshRenderer> Renderer;
    Ref<ParticleSystem> HitPar;   ///< The impact; optional.
    Ref<ParticleSystem> MovePar;  ///< The trail; optional.
    /// Of a tracer, whose mesh is one unit long; 0 for a rocket. The player's points ahead, out of the muzzle; an
    /// enemy's trails behind, so that it reaches neither past the player's eye nor back past the enemy's gun.
    float streakLength = 0;

private:
    void StretchStreak(float tail, float length, float width);
    void Strike(ClassEnum::BulletType bulletType);
    void Land(ClassEnum::BulletType bulletType);
};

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
    /// A tracer of the player's, which takes `bulletSpeedTime` seconds.
    void Move(Vec3 exitpos, float bulletSpeedTime, std::function<void()> onArrival);
    /// An enemy's projectile, which takes `bulletSpeedTime` seconds for every 30 m.
    void Move(Vec3 exitpos, float bulletSpeedTime, ClassEnum::BulletType bulletType);

    Ref<MeshRenderer> Renderer;
    Ref<ParticleSystem> HitPar;   ///< The impact; optional.
    Ref<ParticleSystem> MovePar;  ///< The trail; optional.

private:
    void Strike(ClassEnum::BulletType bulletType);
    void Land(ClassEnum::BulletType bulletType);
};

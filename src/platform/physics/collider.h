#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/scene/node.h"

/// A shape that rays can hit, on its node's layer. It follows the node's pose and scale.
class Collider : public Component {
public:
    Vec3 WorldCentre() const { return GetNode().ToWorld(center); }
    /// The distance at which `ray` enters the shape. A ray that starts inside does not hit.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    Vec3 center{0};

private:
    void OnEnable() final;
    void OnDisable() final;
};

class BoxCollider : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;

    float radius = 0.5f;
};

/// A default one is a miss, and so is one whose collider has since been destroyed.
struct RayHit {
    explicit operator bool() const { return collider != nullptr; }

    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

namespace physics {

/// The nearest hit among the enabled colliders whose layer's bit is in `layerMask`.
RayHit Raycast(const Ray& ray, float maxDistance, unsigned layerMask = ~0u);

}  // namespace physics

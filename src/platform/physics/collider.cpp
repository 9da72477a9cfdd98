/*
 * Casts rays against the colliders that are enabled, which enter and leave one shared list as
 * their components are switched on and off. `Raycast` asks each shape on a wanted layer for its
 * entry distance and keeps the nearest. Ray directions must be of unit length for the results to
 * be distances.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::vector<Collider*> enabledColliders;

}  // namespace

void Collider::OnEnable() {
    enabledColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(enabledColliders, this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& matrix = GetNode().WorldMatrix();
    const Vec3 toCentre = WorldCentre() - ray.origin;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = glm::length(Vec3(matrix[axis]));
        // A box flattened to nothing has no direction on this axis, so it cannot be hit.
        if (scale == 0) return std::nullopt;
        const Vec3 normal = Vec3(matrix[axis]) / scale;
        const float half = size[axis] * scale / 2;
        const float gap = glm::dot(toCentre, normal);
        const float pace = glm::dot(ray.direction, normal);
        // Parallel to these two faces, the ray is either between them all along or never.
        if (pace == 0) {
            if (std::abs(gap) > half) return std::nullopt;
            continue;
        }
        // The ray is in the box while it is between all three pairs of faces: from the latest
        // entry to the earliest exit. A centre 5 ahead with half size 1 gives 4 to 6.
        entry = std::max(entry, gap / pace - half / std::abs(pace));
        exit = std::min(exit, gap / pace + half / std::abs(pace));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 scale = glm::abs(GetNode().Scale());
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
    const Vec3 centre = WorldCentre();
    const float nearest = glm::dot(centre - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(nearest), centre);
    if (miss > worldRadius) return std::nullopt;
    // With radius 5, a miss of 3 and the nearest point at 10, the entry is 10 - 4 = 6.
    const float entry = nearest - std::sqrt(worldRadius * worldRadius - miss * miss);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

RayHit physics::Raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
    RayHit nearest;
    for (Collider* collider : enabledColliders) {
        if (!(layerMask >> collider->GetNode().layer & 1)) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (!distance || *distance >= maxDistance) continue;
        // Shrinking the limit leaves only nearer hits; on a tie the collider enabled first wins.
        maxDistance = *distance;
        nearest = {collider, ray.At(*distance), *distance};
    }
    return nearest;
}

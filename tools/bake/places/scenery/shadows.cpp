/*
 * Projects whatever stands between a face and the sun onto the plane of that face, and returns the
 * outlines as convex polygons. The constructor groups the scenery's faces by caster once, with the
 * bounds of each group in sun space, so that `On` can reject most of its work cheaply before it
 * projects and clips. The groups hold pointers into `scenery.faces`, so that vector must stay
 * alive and must not grow while this object is in use.
 */
#include "bake/places/scenery/shadows.h"

#include <algorithm>

namespace bake {
namespace {

constexpr float kSmallestShadow = 0.02f;
/// What is closer than this to a face lies flush with it and throws nothing on it.
constexpr float kFlush = 0.02f;
constexpr float kMergeSlack = 0.04f;

/// Joins the shadow with those that it makes one shape with.
void Merge(std::vector<Polygon>& shadows, Polygon shadow, Vec3 normal) {
    for (auto other = shadows.begin(); other != shadows.end(); ++other) {
        if (auto joined = ConvexUnion(*other, shadow, normal, kMergeSlack)) {
            shadows.erase(other);
            // The joined shape may now reach one that was already passed over, so the search
            // starts again. It ends because the list is one shorter each time.
            return Merge(shadows, std::move(*joined), normal);
        }
    }
    shadows.push_back(std::move(shadow));
}

}  // namespace

Shadows::Shadows(const Scenery& scenery, Vec3 toSun)
    : toSun_(toSun), intoSunSpace_(glm::inverse(LookRotation(toSun))), casters_(scenery.casterCount) {
    for (const Face& face : scenery.faces) {
        if (face.caster == kCastsNoShadow) continue;
        Caster& caster = casters_[face.caster];
        const Bounds bounds = SeenFromSun(face.corners);
        caster.fromSun = caster.faces.empty() ? bounds : Joined(caster.fromSun, bounds);
        caster.faces.push_back(&face);
    }
    // Drops caster numbers that were handed out but built nothing. `On` relies on `faces.front()`,
    // and since positions no longer match caster numbers it reads the number from that face.
    std::erase_if(casters_, [](const Caster& caster) { return caster.faces.empty(); });
}

std::vector<Polygon> Shadows::On(const Polygon& piece, const Face& face) const {
    Bounds sunward = SeenFromSun(piece);
    // Stretches the bounds towards the sun without end, so that they meet whatever could shade the
    // piece.
    sunward.max.z = std::numeric_limits<float>::max();
    std::vector<Polygon> shadows;
    for (const Caster& caster : casters_) {
        if (!Overlap(caster.fromSun, sunward) || caster.faces.front()->caster == face.caster) continue;
        const Polygon whole = Projected(caster, piece.front(), face.normal);
        Polygon shadow = ConvexHull(Intersection(whole, piece, face.normal), face.normal);
        // Small pieces get a lower limit: one of area 0.04 keeps shadows above 0.01 instead of
        // 0.02.
        if (AreaOf(shadow) > std::min(kSmallestShadow, AreaOf(piece) / 4))
            Merge(shadows, std::move(shadow), face.normal);
    }
    return shadows;
}

Bounds Shadows::SeenFromSun(Polygon corners) const {
    for (Vec3& corner : corners) corner = intoSunSpace_ * corner;
    return BoundsOf(corners);
}

Polygon Shadows::Projected(const Caster& caster, Vec3 planePoint, Vec3 normal) const {
    Polygon points;
    for (const Face* face : caster.faces) {
        for (const Vec3& corner : Clipped(face->corners, planePoint + normal * kFlush, normal)) {
            const float height = glm::dot(corner - planePoint, normal);
            // Both shifts together end at height 0: a corner at 1.02 drops 0.02 along the normal,
            // then 1 along the sun's ray. One at `kFlush` lands straight below, so the shadow
            // starts right at the caster's foot. The division needs a face that is turned to the
            // sun.
            points.push_back(corner - normal * kFlush - toSun_ * (height - kFlush) / glm::dot(toSun_, normal));
        }
    }
    return ConvexHull(std::move(points), normal);
}

}  // namespace bake

/*
 * Collects the corners of each shadow caster's faces that lie near height 0, flattens them to one
 * height and takes their convex hull as a footprint. A footprint that is big enough gets a mesh,
 * dark at the footprint and fading to clear at a wider outline. The outline goes along with the
 * mesh, since the light baker tests it for visibility.
 */
#include "bake/places/scenery/contact_shade.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr Color kShade = Color::Hex(0x141020, 0.36f);
/// Above all paint on the ground.
constexpr float kLift = 4.6f * LayerGap(kUp);
/// A vehicle's body counts as standing on the ground.
constexpr float kGroundClearance = 0.35f;
constexpr float kSmallestFootprint = 0.2f;
/// Nobody sees under anything with a bigger footprint, which gets the rim alone.
constexpr float kLargestFilled = 12;

ContactShade ShadeAround(const Polygon& footprint) {
    const Vec3 centre = CentreOf(footprint);
    const float area = AreaOf(footprint);
    // Widens with the footprint: 4 square metres give 0.2 + 0.25 * 2 = 0.7, and the cap of 1.2 is
    // reached at 16.
    const float rim = std::min(0.2f + 0.25f * std::sqrt(area), 1.2f);
    ContactShade shade;
    for (const Vec3& corner : footprint) shade.outline.push_back(corner + glm::normalize(corner - centre) * rim);
    const auto inner = [&](std::size_t i) { return Vertex{footprint[i % footprint.size()], kShade}; };
    const auto outer = [&](std::size_t i) { return Vertex{shade.outline[i % footprint.size()], kShade.WithAlpha(0)}; };
    for (std::size_t i = 0; i < footprint.size(); ++i) {
        shade.mesh.triangles.push_back({inner(i), outer(i), outer(i + 1)});
        shade.mesh.triangles.push_back({inner(i), outer(i + 1), inner(i + 1)});
        if (i >= 2 && area < kLargestFilled) shade.mesh.triangles.push_back({inner(0), inner(i - 1), inner(i)});
    }
    return shade;
}

}  // namespace

std::vector<ContactShade> ContactShades(const Scenery& scenery) {
    std::vector<Polygon> feet(scenery.casterCount);
    for (const Face& face : scenery.faces) {
        if (face.caster == kCastsNoShadow) continue;
        for (const Vec3& corner : face.corners) {
            if (std::abs(corner.y) <= kGroundClearance) feet[face.caster].emplace_back(corner.x, kLift, corner.z);
        }
    }
    std::vector<ContactShade> shades;
    for (const Polygon& points : feet) {
        const Polygon footprint = ConvexHull(points, kUp);
        // Fewer than three points, or points in one line, give an empty hull of area 0, so
        // ShadeAround never gets an empty footprint.
        if (AreaOf(footprint) > kSmallestFootprint) shades.push_back(ShadeAround(footprint));
    }
    return shades;
}

}  // namespace bake

/*
 * Measures, cuts and joins flat convex polygons. Clipped is the base of the cutting: Intersection
 * applies it for each side of a window, and ConvexUnion uses that overlap to judge whether a hull
 * adds too much. Contains and Intersection rely on corners running around the normal in the
 * direction that ConvexHull gives them. Clipped and ConvexHull return an empty polygon when fewer
 * than three corners are left, and AreaOf gives 0 for it.
 */
#include "bake/places/scenery/polygon.h"

#include <algorithm>

namespace bake {
namespace {

Vec3 After(const Polygon& polygon, std::size_t corner) {
    return polygon[(corner + 1) % polygon.size()];
}

/// Half of a hull, from points sorted along the plane. Its last corner is left to the other half.
Polygon HullChain(const Polygon& sorted, Vec3 normal) {
    constexpr float kLeastTurn = 1e-4f;
    Polygon chain;
    for (const Vec3& point : sorted) {
        while (chain.size() >= 2) {
            const Vec3 before = chain[chain.size() - 2];
            // A turn that is too slight or goes the wrong way drops the middle point, so
            // duplicates and points along a straight edge vanish.
            if (glm::dot(glm::cross(chain.back() - before, point - before), normal) > kLeastTurn) break;
            chain.pop_back();
        }
        chain.push_back(point);
    }
    chain.pop_back();
    return chain;
}

}  // namespace

float AreaOf(const Polygon& polygon) {
    Vec3 sum{0};
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return glm::length(sum) / 2;
}

// The mean of the corners, not the centre of the area, though for a convex shape it still lies
// inside. Needs at least one corner.
Vec3 CentreOf(const Polygon& polygon) {
    Vec3 sum{0};
    for (const Vec3& corner : polygon) sum += corner;
    return sum / static_cast<float>(polygon.size());
}

Bounds BoundsOf(const Polygon& points) {
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds = Joined(bounds, {point, point});
    return bounds;
}

Bounds Joined(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

Polygon Moved(Polygon polygon, Vec3 offset) {
    for (Vec3& corner : polygon) corner += offset;
    return polygon;
}

Polygon Clipped(const Polygon& polygon, Vec3 point, Vec3 normal) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const float here = glm::dot(polygon[i] - point, normal);
        const float next = glm::dot(After(polygon, i) - point, normal);
        if (here >= 0) kept.push_back(polygon[i]);
        // Distances of 3 and -1 put the new corner 3 / 4 of the way along. Only signs and ratios
        // matter, so `normal` may have any length. A corner on the plane was kept above and makes
        // the product 0, so it is not added twice.
        if (here * next < 0) kept.push_back(Lerp(polygon[i], After(polygon, i), here / (here - next)));
    }
    return kept.size() >= 3 ? kept : Polygon{};
}

bool Contains(const Polygon& polygon, Vec3 point, Vec3 normal) {
    constexpr float kSeamTolerance = 1e-5f;
    Vec3 before = polygon.back();
    for (const Vec3& corner : polygon) {
        if (glm::dot(glm::cross(corner - before, point - before), normal) < -kSeamTolerance) return false;
        before = corner;
    }
    return true;
}

Polygon Intersection(Polygon polygon, const Polygon& window, Vec3 normal) {
    for (std::size_t i = 0; i < window.size(); ++i) {
        // The normal crossed with an edge points into the window, to the side that Contains
        // accepts.
        polygon = Clipped(polygon, window[i], glm::cross(normal, After(window, i) - window[i]));
    }
    return polygon;
}

Polygon ConvexHull(Polygon points, Vec3 normal) {
    if (points.size() < 3) return {};
    // A direction that no edge of built things is square to, so that corners never tie.
    const Vec3 along = glm::cross(normal, Vec3(0.37f, 0.59f, 0.83f));
    std::ranges::sort(points, {}, [&](Vec3 point) { return glm::dot(point, along); });
    Polygon hull = HullChain(points, normal);
    std::ranges::reverse(points);
    std::ranges::copy(HullChain(points, normal), std::back_inserter(hull));
    // Points that all lie on one line leave only its two ends.
    return hull.size() >= 3 ? hull : Polygon{};
}

std::optional<Polygon> ConvexUnion(const Polygon& a, const Polygon& b, Vec3 normal, float slack) {
    Polygon both = a;
    both.insert(both.end(), b.begin(), b.end());
    Polygon hull = ConvexHull(std::move(both), normal);
    const float covered = AreaOf(a) + AreaOf(b) - AreaOf(Intersection(a, b, normal));
    // Two unit squares side by side cover 2 and have a hull of 2, so they join. Set corner to
    // corner, their hull is 3, and they need a slack of 1.
    if (hull.empty() || AreaOf(hull) > covered + slack) return std::nullopt;
    return hull;
}

std::vector<Vec3> SamplePoints(const Polygon& polygon, float spacing) {
    constexpr float kCornerInset = 0.04f;
    const Vec3 centre = CentreOf(polygon);
    std::vector<Vec3> samples{centre};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 corner = polygon[i];
        const Vec3 next = After(polygon, i);
        const int rings = 1 + static_cast<int>(glm::distance(corner, centre) / spacing);
        for (int ring = 0; ring < rings; ++ring) {
            // Each ring is the outline shrunk towards the centre. The outermost is still 4% in, so
            // that no sample lies on an edge where faces may meet.
            const float inset = std::max(kCornerInset, static_cast<float>(ring) / rings);
            // A square of side 4 with a spacing of 1 gets 3 rings of 4, 3 and 2 steps a side,
            // which makes 37 points with the centre.
            const int steps = 1 + static_cast<int>(glm::distance(corner, next) * (1 - inset) / spacing);
            for (int step = 0; step < steps; ++step) {
                samples.push_back(Lerp(Lerp(corner, next, static_cast<float>(step) / steps), centre, inset));
            }
        }
    }
    return samples;
}

}  // namespace bake

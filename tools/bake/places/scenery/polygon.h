#pragma once

#include <optional>
#include <vector>

#include "platform/math.h"

namespace bake {

/// A flat convex shape. Seen from its front, its corners run clockwise.
using Polygon = std::vector<Vec3>;

float AreaOf(const Polygon& polygon);
Vec3 CentreOf(const Polygon& polygon);
Bounds BoundsOf(const Polygon& points);
Bounds Joined(const Bounds& a, const Bounds& b);
bool Overlap(const Bounds& a, const Bounds& b);
Polygon Moved(Polygon polygon, Vec3 offset);

/// The part on the side that `normal` points to of the plane through `point`.
Polygon Clipped(const Polygon& polygon, Vec3 point, Vec3 normal);

// What follows works within one plane, whose front looks along `normal`.

bool Contains(const Polygon& polygon, Vec3 point, Vec3 normal);
Polygon Intersection(Polygon polygon, const Polygon& window, Vec3 normal);
Polygon ConvexHull(Polygon points, Vec3 normal);
/// The one convex shape that two make together, if it adds no more than `slack` square metres to them.
std::optional<Polygon> ConvexUnion(const Polygon& a, const Polygon& b, Vec3 normal, float slack);

/// Points just inside the corners, and more across the shape about `spacing` apart.
std::vector<Vec3> SamplePoints(const Polygon& polygon, float spacing);

}  // namespace bake

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace bake {

struct Vertex {
    Vec3 position{0};
    Color color;
    /// In a skinned mesh, the two nodes of the model that move this vertex.
    std::array<int, 2> joints{0, 0};
    float secondWeight = 0;  ///< The share of `joints[1]`; the first joint has the rest.
};

/// Seen from its front, its corners run clockwise.
using Triangle = std::array<Vertex, 3>;

/// Out of the front, of length 1; zero for a triangle with no area.
Vec3 NormalOf(const Triangle& triangle);

/// Loose, flat-shaded, vertex-coloured triangles. Changes are made in place and chain:
/// `cart.Add(Box(size, wood).Rotate({0, 30, 0}).Move({0, 1, 0}))`.
struct Mesh {
    std::vector<Triangle> triangles;

    Mesh& Add(const Mesh& other);
    /// Adds `other` and its mirror image in x.
    Mesh& AddPair(const Mesh& other);
    /// A triangle with no area is left out.
    Mesh& AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    Mesh& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

    /// Fronts stay outside even when the matrix mirrors.
    Mesh& Apply(const Mat4& matrix);
    Mesh& Move(Vec3 offset);
    /// About the origin, by the angles of `FromEuler`.
    Mesh& Rotate(Vec3 degrees);
    Mesh& Scale(Vec3 factors);
    Mesh& Scale(float factor) { return Scale(Vec3(factor)); }
    Mesh& MirrorX() { return Scale({-1, 1, 1}); }
    /// Moves every vertex to where `place` says: bends, shears, roughens.
    Mesh& Deform(const std::function<Vec3(Vec3)>& place);
    /// Turns fronts into backs.
    Mesh& Flip();
    Mesh& MakeTwoSided();
    /// Drops the triangles nobody will see, for which `unwanted(centre, normal)` holds.
    Mesh& Remove(const std::function<bool(Vec3 centre, Vec3 normal)>& unwanted);

    Mesh& Paint(Color color);
    /// Gives each vertex the colour `paint(vertex, normal of its triangle)`.
    Mesh& Recolor(const std::function<Color(const Vertex&, Vec3 normal)>& paint);

    /// Makes the whole mesh follow one node rigidly.
    Mesh& Bind(int joint);
    /// Shares each vertex between two nodes; `secondWeight(position)` is clamped to 0..1.
    Mesh& Bind(int first, int second, const std::function<float(Vec3)>& secondWeight);

    Bounds Extent() const;
};

/// How far along the ray it first meets one of the mesh's triangles, from the front or the back.
std::optional<float> FirstHit(const Mesh& mesh, const Ray& ray);

/// A closed flat shape that does not cross itself. It may be concave and may run either way round.
using Outline = std::vector<Vec2>;

/// A closed loop in space: one cross-section of a `Loft`.
using Ring = std::vector<Vec3>;

Outline RegularOutline(float radius, int sides);
/// A rectangle about the origin with its corners cut off by `cut`.
Outline CutRectangle(Vec2 size, float cut);

// Shapes are centred on the origin unless they are given points.

Mesh Box(Vec3 size, Color color);
/// Between two opposite corners.
Mesh BoxBetween(Vec3 corner, Vec3 opposite, Color color);
/// All twelve edges chamfered: 44 triangles.
Mesh BevelledBox(Vec3 size, float bevel, Color color);
/// `bottom` and `top` are sizes in x and z. The top is shifted by `lean`.
Mesh TaperedBox(Vec2 bottom, Vec2 top, float height, Color color, Vec2 lean = {0, 0});

/// An outline in x and y, given `depth` along z. A `bevel` chamfers the rims of both faces.
Mesh Extrude(const Outline& outline, float depth, Color color, float bevel = 0);
/// A side view, whose points are (z, y), given `width` along x.
Mesh ExtrudeSide(const Outline& outline, float width, Color color, float bevel = 0);
/// A ground plan, whose points are (x, z), raised from y = 0 to `height`.
Mesh ExtrudePlan(const Outline& outline, float height, Color color, float bevel = 0);

/// Spins (radius, y) points about the y axis. Going up the outside leaves the fronts outside; an end is open
/// unless its radius is 0. Flat sides, not corners, face along the axes when `sides` is a multiple of four.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, Color color);
/// A closed skin over convex rings with the same number of points each. The fronts end up outside.
Mesh Loft(const std::vector<Ring>& rings, Color color);
Mesh Cylinder(Vec3 from, Vec3 to, float radius, int sides, Color color);
/// A cylinder whose ends differ; a radius may be 0.
Mesh Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color);
/// A bar whose cross-section is (width, height), the height being towards `up`.
Mesh Beam(Vec3 from, Vec3 to, Vec2 section, Color color, Vec3 up = kUp);
Mesh TaperedBeam(Vec3 from, Vec3 to, Vec2 fromSection, Vec2 toSection, Color color, Vec3 up = kUp);
Mesh Sphere(float radius, int sides, int bands, Color color);
/// One-sided: the corners run clockwise seen from the front.
Mesh Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

}  // namespace bake

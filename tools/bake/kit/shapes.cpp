/*
 * Builds meshes from flat outlines. An outline is set at several depths as rings, the rings are
 * joined by walls, and the ends are closed with filled faces or fans; the result is then turned or
 * moved into place. The direction of the points decides which side is the front, so the finished
 * solids are turned by rotations, never mirrored. Rings given to `Loft` may run either way, as it
 * checks the volume and flips the mesh if need be.
 */
#include <algorithm>
#include <cmath>

#include "bake/kit/mesh.h"

namespace bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The cross products add up to twice the signed area, which is negative for a clockwise outline.
// `Extrude` starts here because insets, fills and walls all count on anticlockwise points.
Outline Anticlockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Moves every edge of an anticlockwise outline inwards by `distance`.
Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.4f;
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        const Vec2 inwards{-in.y - out.y, in.x + out.x};
        // At a right angle the dot product is 0 and the corner moves by `distance` along both
        // edges; on a straight run it is 1 and halves a sum of length 2. The floor of 0.4 keeps a
        // very sharp corner from shooting far inwards. Neighbouring points must differ, or an edge
        // has no direction.
        inset.push_back(outline[i] + inwards * distance / std::max(1 + glm::dot(in, out), kSharpestMitre));
    }
    return inset;
}

bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    // The corner must turn left, with no other point inside the triangle or on its edge. Points
    // are compared by value, so a repeat of a corner does not block the ear.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](Vec2 point) {
               const bool isCorner = point == a || point == b || point == c;
               return !isCorner && Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 &&
                      Cross(a - c, point - c) >= 0;
           });
}

/// Fills an anticlockwise outline by clipping ears. The face looks along +z.
Mesh Fill(Outline outline, float z, Color color) {
    Mesh face;
    while (outline.size() >= 3) {
        const std::size_t count = outline.size();
        const auto at = [&](std::size_t index) { return outline[index % count]; };
        // When no corner passes, the search stops at the last one and cuts it anyway, so each
        // round removes a point and the outer loop ends.
        std::size_t ear = 0;
        while (ear + 1 < count && !IsEar(outline, at(ear), at(ear + 1), at(ear + 2))) ++ear;
        face.AddTriangle({at(ear), z}, {at(ear + 1), z}, {at(ear + 2), z}, color);
        outline.erase(outline.begin() + (ear + 1) % count);
    }
    return face;
}

Ring RingAt(const Outline& outline, float z) {
    Ring ring;
    for (Vec2 point : outline) ring.emplace_back(point, z);
    return ring;
}

/// The walls between rings that run anticlockwise in x and y and follow each other along +z.
Mesh Walls(const std::vector<Ring>& rings, Color color) {
    Mesh walls;
    // Neighbouring rings need the same number of points, because one index serves both.
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& back = rings[level - 1];
        const Ring& front = rings[level];
        for (std::size_t i = 0; i < back.size(); ++i) {
            const std::size_t next = (i + 1) % back.size();
            walls.AddQuad(back[i], back[next], front[next], front[i], color);
        }
    }
    return walls;
}

Mesh Fan(const Ring& ring, Color color) {
    Mesh fan;
    // Fills the ring properly when it is convex; fewer than three points give nothing.
    for (std::size_t i = 2; i < ring.size(); ++i) fan.AddTriangle(ring[0], ring[i - 1], ring[i], color);
    return fan;
}

/// Negative when the fronts of a closed mesh are inside.
float SignedVolume(const Mesh& mesh) {
    const Vec3 centre = mesh.Extent().Centre();
    float volume = 0;
    for (const auto& [a, b, c] : mesh.triangles) {
        volume += glm::dot(a.position - centre, glm::cross(b.position - centre, c.position - centre));
    }
    return volume / 6;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Mesh Span(Vec3 from, Vec3 to, const Outline& first, const Outline& last, Color color, Vec3 up) {
    return Loft({RingAt(first, 0), RingAt(last, glm::distance(from, to))}, color)
        .Apply(ComposeMatrix(from, LookRotation(to - from, up), Vec3(1)));
}

}  // namespace

Outline RegularOutline(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side at the bottom: 4 sides of radius 1 give corners at 0.71
        // either way, an upright square. The radius reaches to the corners, not to the sides.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        outline.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return outline;
}

Outline CutRectangle(Vec2 size, float cut) {
    const float x = size.x / 2;
    const float y = size.y / 2;
    return {{x - cut, -y}, {x, cut - y},  {x, y - cut},  {x - cut, y},
            {cut - x, y},  {-x, y - cut}, {-x, cut - y}, {cut - x, -y}};
}

Mesh Box(Vec3 size, Color color) {
    return Extrude(Rectangle(size), size.z, color);
}

Mesh BoxBetween(Vec3 corner, Vec3 opposite, Color color) {
    return Box(glm::abs(opposite - corner), color).Move((corner + opposite) / 2.0f);
}

Mesh BevelledBox(Vec3 size, float bevel, Color color) {
    const Outline waist = CutRectangle(size, bevel);
    const Vec2 faceCorner = Vec2(size) / 2.0f - bevel;
    Outline face;
    // Both ends of a cut go to the same face corner, so the face keeps eight points to match the
    // waist. For size 2 and bevel 0.25, (0.75, -1) and (1, -0.75) both give (0.75, -0.75).
    for (Vec2 point : waist) face.push_back(glm::sign(point) * faceCorner);
    const float z = size.z / 2;
    return Loft({RingAt(face, -z), RingAt(waist, bevel - z), RingAt(waist, z - bevel), RingAt(face, z)}, color);
}

Mesh TaperedBox(Vec2 bottom, Vec2 top, float height, Color color, Vec2 lean) {
    std::vector<Ring> rings(2);
    // Using the rectangle's y as z mirrors it and turns the walls inside out, which `Loft` puts
    // right.
    for (Vec2 corner : Rectangle(bottom)) rings[0].emplace_back(corner.x, -height / 2, corner.y);
    for (Vec2 corner : Rectangle(top)) rings[1].emplace_back(corner.x + lean.x, height / 2, corner.y + lean.y);
    return Loft(rings, color);
}

Mesh Extrude(const Outline& outline, float depth, Color color, float bevel) {
    const Outline rim = Anticlockwise(outline);
    const Outline face = bevel > 0 ? Inset(rim, bevel) : rim;
    const float z = depth / 2;
    // For depth 1 and bevel 0.1 the rings lie at -0.5, -0.4, 0.4 and 0.5. The ends are filled by
    // clipping ears, so unlike in `Loft` the outline need not be convex.
    return Walls({RingAt(face, -z), RingAt(rim, bevel - z), RingAt(rim, z - bevel), RingAt(face, z)}, color)
        .Add(Fill(face, z, color))
        .Add(Fill(face, -z, color).Flip());
}

Mesh ExtrudeSide(const Outline& outline, float width, Color color, float bevel) {
    return Extrude(outline, width, color, bevel).Deform([](Vec3 p) { return Vec3(-p.z, p.y, p.x); });
}

Mesh ExtrudePlan(const Outline& outline, float height, Color color, float bevel) {
    // The outline's y becomes z, and the solid stands on y = 0 instead of being centred there.
    return Extrude(outline, height, color, bevel).Deform([&](Vec3 p) { return Vec3(p.x, height / 2 - p.z, p.y); });
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, Color color) {
    std::vector<Ring> rings;
    for (Vec2 point : profile) rings.push_back(RingAt(RegularOutline(point.x, sides), point.y));
    // There are no caps, so a profile that does not start and end at radius 0 stays open. It must
    // run upwards for the fronts to face outwards.
    return Walls(rings, color).Deform([](Vec3 p) { return Vec3(p.x, p.z, -p.y); });
}

Mesh Loft(const std::vector<Ring>& rings, Color color) {
    Mesh skin = Walls(rings, color).Add(Fan(rings.front(), color).Flip()).Add(Fan(rings.back(), color));
    return SignedVolume(skin) < 0 ? skin.Flip() : skin;
}

Mesh Cylinder(Vec3 from, Vec3 to, float radius, int sides, Color color) {
    return Cone(from, to, radius, radius, sides, color);
}

Mesh Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color) {
    return Span(from, to, RegularOutline(fromRadius, sides), RegularOutline(toRadius, sides), color, kUp);
}

Mesh Beam(Vec3 from, Vec3 to, Vec2 section, Color color, Vec3 up) {
    return TaperedBeam(from, to, section, section, color, up);
}

Mesh TaperedBeam(Vec3 from, Vec3 to, Vec2 fromSection, Vec2 toSection, Color color, Vec3 up) {
    return Span(from, to, Rectangle(fromSection), Rectangle(toSection), color, up);
}

Mesh Sphere(float radius, int sides, int bands, Color color) {
    // The poles are given a radius of exactly 0, which the sine of a rounded pi would miss. With 4
    // bands, the rings between them lie at 45, 90 and 135 degrees.
    std::vector<Vec2> profile{{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * band / bands;
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides, color);
}

Mesh Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    return Mesh().AddQuad(a, b, c, d, color);
}

}  // namespace bake

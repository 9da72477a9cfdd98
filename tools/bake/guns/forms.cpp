/*
 * Makes the solids and surface marks of a gun from outlines and cross-sections. Solids are
 * extruded, lofted or boxed and then pass through `Burnished`, which bakes shading into their
 * vertex colours; marks keep their plain colour. A `Range` has to run from back to front or from
 * bottom to top, because lengths and centres are computed from it.
 */
#include "bake/guns/forms.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// How far a mark floats above the face it is on.
constexpr float kMarkLift = 0.05f;
/// How much of its place in a row a mark fills.
constexpr float kMarkShare = 0.58f;

// Shades by height within the mesh's own extent, so it has to run on one part before parts are
// joined: the foot gets 0.78, the middle 0.92 and the top 1.06. It divides by the height, so a
// flat mesh must not come here.
Mesh Burnished(Mesh mesh) {
    constexpr float kFootShade = 0.78f;
    constexpr float kTopShade = 1.06f;
    constexpr float kGlint = 0.13f;
    const Bounds extent = mesh.Extent();
    return mesh.Recolor([&](const Vertex& vertex, Vec3 normal) {
        const float height = (vertex.position.y - extent.min.y) / extent.Size().y;
        const Color shaded = vertex.color.Shaded(Lerp(kFootShade, kTopShade, height));
        // A bevel at 45 degrees has an x of about 0.71 and gets the glint. Plain sides (1) and
        // tops (0) fall outside the limits, and bevels that face down fail the test on y.
        const bool isUpperBevel = std::abs(normal.x) > 0.3f && std::abs(normal.x) < 0.9f && normal.y > -0.3f;
        return isUpperBevel ? Lerp(shaded, kWhite, kGlint) : shaded;
    });
}

Ring RingOf(const Outline& section, float y, float z) {
    Ring ring;
    for (Vec2 point : section) ring.emplace_back(point.x, point.y + y, z);
    return ring;
}

Mesh Chamfered(const std::vector<Station>& stations, float cutShare, Color color) {
    std::vector<Ring> rings;
    for (const Station& station : stations) {
        // The smaller side sets the cut, which keeps it in proportion on flat and tall sections
        // alike: 6.4 by 7 with a share of 0.17 gives 1.09.
        const Vec2 size{station.width, station.y.Length()};
        rings.push_back(RingOf(CutRectangle(size, std::min(size.x, size.y) * cutShare), station.y.At(0.5f), station.z));
    }
    return Burnished(Loft(rings, color));
}

/// The place of mark `index` in a row that starts and ends with a mark.
Range MarkIn(Range row, int index, int count) {
    // Solves length = pitch * (count - 1 + share). Seven marks from 26 to 37 have a pitch of 11 /
    // 6.58 = 1.67 and are 0.97 long, and the last ends at 37. A single mark fills the whole row.
    const float pitch = row.Length() / (count - 1 + kMarkShare);
    return {row.from + pitch * index, row.from + pitch * (index + kMarkShare)};
}

}  // namespace

Mesh Slab(const Outline& side, float width, Color color) {
    // The bevel grows with the width up to about 4.4 and then stays at 0.7.
    return Burnished(ExtrudeSide(side, width, color, std::min(width * 0.16f, 0.7f)));
}

Mesh Plate(const Outline& side, float width, Color color) {
    return Burnished(ExtrudeSide(side, width, color));
}

Mesh Bar(Range z, Range y, float width, Color color) {
    return Burnished(BoxBetween({-width / 2, y.from, z.from}, {width / 2, y.to, z.to}, color));
}

Mesh Block(Range z, Range y, float width, Color color) {
    return Chamfered({{z.from, y, width}, {z.to, y, width}}, 0.17f, color);
}

Mesh Hull(const std::vector<Station>& stations, Color color) {
    return Chamfered(stations, 0.27f, color);
}

Mesh Tube(Range z, float y, float radius, Color color, int sides) {
    return Turned({{z.from, radius}, {z.to, radius}}, y, color, sides);
}

Mesh Turned(const std::vector<Vec2>& profile, float y, Color color, int sides) {
    std::vector<Ring> rings;
    for (Vec2 point : profile) rings.push_back(RingOf(RegularOutline(point.y, sides), y, point.x));
    return Burnished(Loft(rings, color));
}

Mesh Decal(const Outline& side, float width, Color color) {
    // The extra width lifts both faces off the part beneath, which would otherwise flicker
    // through. The rim, whose normals have little x, is dropped.
    return ExtrudeSide(side, width + 2 * kMarkLift, color).Remove([](Vec3, Vec3 normal) {
        return std::abs(normal.x) < 0.5f;
    });
}

Mesh Slots(Range z, Range y, float width, int count, Color color, float slant) {
    Mesh row;
    for (int i = 0; i < count; ++i) {
        // The slant is added to both upper corners, so the last mark reaches `z.to + slant`; the
        // part beneath must extend that far.
        const auto [back, front] = MarkIn(z, i, count);
        row.Add(Decal({{back, y.from}, {front, y.from}, {front + slant, y.to}, {back + slant, y.to}}, width, color));
    }
    return row;
}

Mesh TopSlots(Range z, float y, float width, int count, Color color) {
    const float x = width / 2;
    Mesh row;
    for (int i = 0; i < count; ++i) {
        const auto [back, front] = MarkIn(z, i, count);
        row.AddQuad({-x, y, back}, {-x, y, front}, {x, y, front}, {x, y, back}, color);
    }
    return row.Move({0, kMarkLift, 0});
}

Mesh Disc(float z, float y, float radius, Color color) {
    // Without depth, the two faces lie in the same place. Dropping the one towards +z leaves the
    // one that the shooter sees.
    return Extrude(RegularOutline(radius, 8), 0, color)
        .Remove([](Vec3, Vec3 normal) { return normal.z > 0; })
        .Move({0, y, z});
}

}  // namespace bake

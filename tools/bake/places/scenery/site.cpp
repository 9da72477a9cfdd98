/*
 * Turns shapes, paint and lamps given in a site's own axes into entries of one shared `Scenery`.
 * Each modifier copies the site and changes its frame or manner; matrices are multiplied on the
 * right, so a later step in a chain works in the axes that the earlier ones left. Shapes go
 * through `Add` and flat marks through `Paint`. These are const, yet they write to the scenery
 * that the copies point at, which must outlive them.
 */
#include "bake/places/scenery/site.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Both limits are compared with the y of a unit normal: 0.99 lets a floor slope by about 8
// degrees, and 0.62 lets the top colour reach slopes of about 52.
constexpr float kLevel = 0.99f;
constexpr float kFacesUp = 0.62f;

/// Adds the triangle to the last face when the two make one convex shape.
bool JoinLast(std::vector<Face>& faces, const Face& triangle) {
    if (faces.empty()) return false;
    Face& last = faces.back();
    if (glm::dot(last.normal, triangle.normal) < 0.99999f || last.color != triangle.color) return false;
    if (std::abs(glm::dot(CentreOf(triangle.corners) - last.corners[0], last.normal)) > 1e-3f) return false;
    const auto joined = ConvexUnion(last.corners, triangle.corners, last.normal, AreaOf(last.corners) * 1e-3f);
    // A triangle that shares one edge adds exactly one corner, as when two triangles make a quad:
    // 3 + 1 = 4. Any other count means that the union is a different shape, so the triangle stays
    // a face of its own.
    if (!joined || joined->size() != last.corners.size() + 1) return false;
    last.corners = *joined;
    return true;
}

bool IsBulky(Vec3 size) {
    // Height plays no part: a footprint of 2 by 4 is bulky, one of 1.8 by 10 is not.
    return std::min(size.x, size.z) > 1.9f && std::max(size.x, size.z) > 3;
}

Outline RectangleAround(Vec2 centre, Vec2 size) {
    const Rect rect = Rect::Around(centre, size);
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

}  // namespace

Site Site::Transformed(const Mat4& matrix) const {
    Site site = *this;
    site.frame_ *= matrix;
    return site;
}

Site Site::At(float x, float z, float heading) const {
    return Transformed(ComposeMatrix({x, 0, z}, FromEuler({0, heading, 0}), Vec3(1)));
}

Site Site::Up(float height) const {
    return Transformed(ComposeMatrix(kUp * height, kNoRotation, Vec3(1)));
}

Site Site::Tilted(Vec3 degrees) const {
    return Transformed(ComposeMatrix(Vec3(0), FromEuler(degrees), Vec3(1)));
}

Site Site::Scaled(Vec3 factors) const {
    return Transformed(ComposeMatrix(Vec3(0), kNoRotation, factors));
}

Site Site::Walkable() const {
    Site site = *this;
    site.manner_.floor = true;
    return site;
}

Site Site::Glowing() const {
    // A top colour set earlier is dropped here, but `Topped` called on the result still applies.
    Site site = Shadowless().Topped(kClear);
    site.manner_.glows = true;
    return site;
}

Site Site::Distant() const {
    Site site = Shadowless();
    site.manner_.distant = true;
    return site;
}

Site Site::Shadowless() const {
    Site site = *this;
    site.castsShadows_ = false;
    site.manner_.caster = kCastsNoShadow;
    return site;
}

Site Site::OneShadow() const {
    Site site = *this;
    // `castsShadows_` survives in every copy, so once a site is shadowless this cannot give it a
    // caster again, and no number is used up.
    if (castsShadows_) site.manner_.caster = scenery_->casterCount++;
    return site;
}

Site Site::Mottled(float amount) const {
    Site site = *this;
    site.manner_.mottle = amount;
    return site;
}

Site Site::Topped(Color color) const {
    Site site = *this;
    site.top_ = color;
    return site;
}

void Site::Add(Mesh shape) const {
    // Without a caster of its own the site takes a new number for each shape. After `OneShadow`
    // the number is already set, and all shapes share it.
    Face manner = manner_.caster == kCastsNoShadow ? OneShadow().manner_ : manner_;
    // Measured before the frame applies, so `Scaled` does not change the answer.
    manner.bulky = !manner.distant && IsBulky(shape.Extent().Size());
    std::vector<Face> faces;
    for (const Triangle& triangle : shape.Apply(frame_).triangles) {
        Face face = manner;
        face.corners = {triangle[0].position, triangle[1].position, triangle[2].position};
        face.normal = NormalOf(triangle);
        face.color = top_ != kClear && face.normal.y > kFacesUp ? top_ : triangle[0].color;
        face.floor = manner.floor && face.normal.y > kLevel;
        // A triangle with no area has no normal and is skipped. Joining looks only at this shape's
        // own list, so faces of separate shapes never fuse.
        if (face.normal != Vec3(0) && !JoinLast(faces, face)) faces.push_back(std::move(face));
    }
    scenery_->faces.insert(scenery_->faces.end(), faces.begin(), faces.end());
}

void Site::Box(Vec3 foot, Vec3 size, Color color) const {
    Taper(foot, size, {size.x, size.z}, color);
}

void Site::Taper(Vec3 foot, Vec3 size, Vec2 top, Color color) const {
    Add(TaperedBox({size.x, size.z}, top, size.y, color).Move(foot + kUp * size.y / 2.0f));
}

void Site::Turn(const std::vector<Vec2>& profile, int sides, Color color) const {
    Add(Lathe(profile, sides, color));
}

void Site::Bar(Vec3 from, Vec3 to, float thickness, Color color) const {
    // Three sides cannot be told from four on something this thin.
    constexpr float kWire = 0.09f;
    // The corners lie on this radius, so a square section has sides of 0.7 × √2, about 0.99 of the
    // thickness.
    const float radius = thickness * 0.7f;
    // The lathe spins about y, while `LookRotation` aims z. The quarter turn about x lays y on z
    // first, so the bar runs from `from` to `to`.
    const Mat4 upright = ComposeMatrix(from, LookRotation(to - from) * FromEuler({90, 0, 0}), Vec3(1));
    Mesh bar = Lathe({{radius, 0}, {radius, glm::distance(from, to)}}, thickness < kWire ? 3 : 4, color);
    (thickness < kWire ? Shadowless() : *this).Topped(kClear).Add(bar.Apply(upright));
}

void Site::Pipe(Vec3 from, Vec3 to, float radius, Color color, int sides) const {
    Add(Cylinder(from, to, radius, sides, color));
}

void Site::Sheet(const Polygon& corners, Color color) const {
    Mesh front;
    for (std::size_t i = 2; i < corners.size(); ++i) front.AddTriangle(corners[0], corners[i - 1], corners[i], color);
    // The flipped copy goes in the same call as the front, so both sides belong to one caster.
    Add(Mesh(front).Flip().Add(front));
}

void Site::Lump(Vec3 radii, Color color, int sides) const {
    // One draw from the scenery's shared dice per lump, so adding a lump changes what later users
    // of the dice get.
    const float phase = Luck().Between(0, 100);
    const auto roughen = [&](Vec3 point) {
        const float wobble = std::sin(point.x * 7 + point.z * 11 + phase);
        // The shift depends on the position alone, so corners shared by several triangles move
        // together and no cracks open. Points at y = 0 stay there, which keeps the rim level.
        return (point * (1 + 0.16f * wobble) + kRight * point.y * 0.2f * std::sin(phase)) * radii;
    };
    Add(Lathe({{1, 0}, {0.7f, 0.7f}, {0, 1}}, sides, color).Rotate({0, phase * 30, 0}).Deform(roughen));
}

void Site::Paint(Polygon corners, Vec3 normal, Color color, int layer) const {
    Face face = manner_;
    // The inverse transpose keeps the normal square to the surface when the frame scales its axes
    // unevenly. A factor of 0 would leave no inverse.
    face.normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(frame_))) * normal);
    for (Vec3& corner : corners) corner = TransformPoint(frame_, corner);
    const float gap = LayerGap(face.normal) * (face.distant ? 12 : 1);
    // The hull puts the corners in order, so callers may list them either way round, but a dent in
    // the outline is filled. Layer 2 sits two gaps off the surface, or 24 on a distant site.
    face.corners = Moved(ConvexHull(std::move(corners), face.normal), face.normal * (gap * layer));
    face.color = color;
    face.caster = kCastsNoShadow;
    face.paint = true;
    if (!face.corners.empty()) scenery_->faces.push_back(std::move(face));
}

void Site::Panel(Vec2 centre, Vec2 size, Color color, int layer) const {
    Panel(RectangleAround(centre, size), color, layer);
}

void Site::Panel(const Outline& outline, Color color, int layer) const {
    Polygon corners;
    for (const Vec2& point : outline) corners.emplace_back(point, 0);
    Paint(std::move(corners), -kForward, color, layer);
}

void Site::Mark(Vec2 centre, Vec2 size, Color color, int layer) const {
    Mark(RectangleAround(centre, size), color, layer);
}

void Site::Mark(const Outline& outline, Color color, int layer) const {
    // The turn takes the panel's y to z and its front from -z to straight up.
    Tilted({90, 0, 0}).Panel(outline, color, layer);
}

void Site::Light(Vec3 position, Color color, float reach) const {
    scenery_->lamps.push_back({TransformPoint(frame_, position), color, reach});
}

void Site::EachWall(Vec3 size, const std::function<void(Site, float)>& dress) const {
    dress(*this, size.x);
    // Each wall's site has its z pointing into the block, so `dress` can treat them all like the
    // front. The side walls are as wide as the block is deep.
    dress(At(-size.x / 2, size.z / 2, 90), size.z);
    dress(At(size.x / 2, size.z / 2, -90), size.z);
    dress(At(0, size.z, 180), size.x);
}

void Spread(float length, float spacing, const std::function<void(float)>& place) {
    const int count = std::max(1, static_cast<int>(std::lround(length / spacing)));
    // A length of 10 at spacing 3 rounds to 3 parts, with middles at -3.33, 0 and 3.33. A length
    // far below the spacing still gets one, at 0.
    for (int i = 0; i < count; ++i) place(length * ((i + 0.5f) / count - 0.5f));
}

}  // namespace bake

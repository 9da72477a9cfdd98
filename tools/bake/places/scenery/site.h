#pragma once

#include <array>
#include <functional>

#include "bake/kit/mesh.h"
#include "bake/places/scenery/scenery.h"

namespace bake {

/// A spot in a place to build at, with its own axes and a manner of building. Sites are cheap values, and each
/// modifier gives a new one: `street.At(3, 12, 90).Glowing().Box(...)`.
///
/// Things are built to be seen by someone who looks along the site's z: their front faces -z.
class Site {
public:
    explicit Site(Scenery& scenery) : scenery_(&scenery) {}

    Site At(float x, float z, float heading = 0) const;
    Site Up(float height) const;
    Site Tilted(Vec3 degrees) const;
    Site Scaled(Vec3 factors) const;
    Site Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Site Mirrored() const { return Scaled({-1, 1, 1}); }
    /// At the foot of two opposite faces of something centred on this site, each facing outwards.
    std::array<Site, 2> FrontAndBack(float depth) const { return {At(0, -depth / 2), At(0, depth / 2, 180)}; }
    std::array<Site, 2> Flanks(float width) const { return At(0, 0, 90).FrontAndBack(width); }

    /// Level tops are floors.
    Site Walkable() const;
    Site Glowing() const;
    Site Distant() const;
    Site Shadowless() const;
    /// All that is built on the new site throws one convex shadow, which costs far fewer triangles.
    Site OneShadow() const;
    Site Mottled(float amount) const;
    /// Whatever faces up takes this colour; `kClear` ends it.
    Site Topped(Color color) const;

    bool IsMirrored() const { return glm::determinant(frame_) < 0; }
    const Scenery& Built() const { return *scenery_; }
    Dice& Luck() const { return scenery_->dice; }

    /// A convex shape.
    void Add(Mesh shape) const;
    /// `foot` is the middle of the underside.
    void Box(Vec3 foot, Vec3 size, Color color) const;
    void Taper(Vec3 foot, Vec3 size, Vec2 top, Color color) const;
    /// Spins (radius, height) points about the site's y.
    void Turn(const std::vector<Vec2>& profile, int sides, Color color) const;
    /// Square in section and open at the ends.
    void Bar(Vec3 from, Vec3 to, float thickness, Color color) const;
    void Pipe(Vec3 from, Vec3 to, float radius, Color color, int sides = 6) const;
    /// Seen from both sides.
    void Sheet(const Polygon& corners, Color color) const;
    /// A rough dome: a rock, a drift, a bush.
    void Lump(Vec3 radii, Color color, int sides = 6) const;

    /// Paint on the upright plane z = 0. A higher `layer` lies over a lower one.
    void Panel(Vec2 centre, Vec2 size, Color color, int layer = 1) const;
    void Panel(const Outline& outline, Color color, int layer = 1) const;
    /// Paint on the level plane y = 0; the points are (x, z).
    void Mark(Vec2 centre, Vec2 size, Color color, int layer = 1) const;
    void Mark(const Outline& outline, Color color, int layer = 1) const;

    void Light(Vec3 position, Color color, float reach) const;

    /// Calls `dress(wall, width)` at the foot of each wall of a block that stands behind this site, the front first.
    void EachWall(Vec3 size, const std::function<void(Site wall, float width)>& dress) const;

private:
    Site Transformed(const Mat4& matrix) const;
    void Paint(Polygon corners, Vec3 normal, Color color, int layer) const;

    Scenery* scenery_;
    Mat4 frame_{1};
    Face manner_;
    Color top_ = kClear;
    bool castsShadows_ = true;
};

/// Calls `place` with the middle of each of the equal parts, about `spacing` long, of a length centred on 0.
void Spread(float length, float spacing, const std::function<void(float at)>& place);

}  // namespace bake

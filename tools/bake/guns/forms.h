#pragma once

#include <vector>

#include "bake/kit/mesh.h"

// The forms that guns are built from. All are centred on x = 0, and are shaded darker towards their undersides and
// brighter on their bevels, which stands in for the shine that the game's lighting lacks.

namespace bake {

/// From one coordinate to another, along the gun (z) or up it (y).
struct Range {
    float from = 0;
    float to = 0;

    float At(float t) const { return Lerp(from, to, t); }
    float Length() const { return to - from; }
};

/// One cross-section of a `Hull`.
struct Station {
    float z = 0;
    Range y;
    float width = 0;
};

/// A side view of (z, y) points with bevelled rims.
Mesh Slab(const Outline& side, float width, Color color);
/// A side view with sharp rims, for thin things.
Mesh Plate(const Outline& side, float width, Color color);
/// A plain box.
Mesh Bar(Range z, Range y, float width, Color color);
/// A box whose long edges are chamfered.
Mesh Block(Range z, Range y, float width, Color color);
/// A rounded body through eight-sided cross-sections.
Mesh Hull(const std::vector<Station>& stations, Color color);
Mesh Tube(Range z, float y, float radius, Color color, int sides = 8);
/// A round part whose axis lies at height `y`, from (z, radius) points.
Mesh Turned(const std::vector<Vec2>& profile, float y, Color color, int sides = 8);

/// A flat, convex mark on both sides of a part that is `width` wide.
Mesh Decal(const Outline& side, float width, Color color);
/// A row of marks on both sides: vents, grooves, stripes. Their tops are shifted forwards by `slant`.
Mesh Slots(Range z, Range y, float width, int count, Color color, float slant = 0);
/// A row of marks on a top face at height `y`.
Mesh TopSlots(Range z, float y, float width, int count, Color color);
/// A disc that faces the shooter; `Flip` turns it to face forwards.
Mesh Disc(float z, float y, float radius, Color color);

}  // namespace bake

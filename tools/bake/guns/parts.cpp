/*
 * Builds the fittings of guns from simple solids, with z forwards, y up and x to the side. Many
 * are shaped about their own origin and moved into place last, so the numbers in their outlines
 * are offsets from the joint, and those just past it sink the part into the gun to hide the seam.
 * Larger fittings take in smaller ones: a grip brings its trigger, a stock its butt pad.
 */
#include "bake/guns/parts.h"

#include <cmath>

namespace bake {
namespace {

// A base keeps z in its x, hence the swap: (10, 3) moves the mesh 3 up and 10 forwards.
Mesh At(Vec2 base, Mesh mesh) {
    return mesh.Move({0, base.y, base.x});
}

// A disc faces back until it is flipped. This one lies 0.05 in front of `z`, as two faces in one
// plane would flicker.
Mesh Bore(float z, float radius) {
    return Disc(z + 0.05f, 0, radius, kHollow).Flip();
}

/// A hoop about the z axis.
Mesh Hoop(float radius, float thickness, float depth, Color color) {
    const float inner = radius - thickness;
    // The profile returns to its first point to close the ring's section. The quarter turn then
    // lays its depth along z, from 0 to `depth`.
    return Lathe({{inner, 0}, {radius, 0}, {radius, depth}, {inner, depth}, {inner, 0}}, 8, color).Rotate({90, 0, 0});
}

}  // namespace

Mesh GripAndTrigger(float y, Color color) {
    Mesh grip =
        Slab({{-7.6f, 0.6f}, {-1.8f, 0.6f}, {-3, -4}, {-5.2f, -11}, {-10.6f, -10}, {-7.4f, -2.2f}}, 3.8f, color);
    grip.Add(Decal({{-6.9f, -3}, {-3.9f, -3.6f}, {-5.9f, -9.6f}, {-9.3f, -9}}, 3.8f, color.Shaded(0.65f)));
    // The trigger moves itself to `y`, so it is added after the grip has moved; added before, it
    // would move twice.
    return grip.Move({0, y, 0}).Add(Trigger(y, kPolymer));
}

Mesh Trigger(float y, Color guard) {
    // The guard has no back of its own: it ends just inside the front of the grip, which closes
    // the loop.
    return Plate({{-3.4f, -4.2f}, {2.4f, -4.2f}, {3.8f, 0.3f}, {2.9f, 0.3f}, {1.8f, -3.4f}, {-3.4f, -3.4f}}, 1.6f,
                 guard)
        .Add(Plate({{-1.2f, 0.3f}, {0.2f, 0.3f}, {0.4f, -2.7f}}, 0.9f, kChrome))
        .Move({0, y, 0});
}

Mesh Foregrip(Vec2 base, Color color) {
    return At(base, Turned({{-0.5f, 2.4f}, {2, 1.8f}, {9, 2.1f}, {10, 1.6f}}, 0, color, 6).Rotate({90, 0, 0}));
}

Mesh Magazine(Vec2 base, Vec2 size, float lean, float curve, Color color, Color foot) {
    constexpr float kWidth = 3.2f;
    constexpr float kFootShare = 0.9f;
    const int segments = curve > 0 ? 3 : 1;
    // The point `across` (-1 back, 1 front) the magazine, `along` (0..1) its length.
    const auto point = [&](float along, float across) {
        // The middle line is an arc, and the straight line to a point on it leans by half the turn
        // made so far. With a lean of 5 and a curve of 20, the bottom lies 15 degrees from
        // straight down, but its cross-section is tilted by 25. The arc's length stands in for the
        // chord's, which is close for gentle bends.
        const float chord = glm::radians(lean + curve * along / 2);
        const float here = glm::radians(lean + curve * along);
        return base + Vec2(std::sin(chord), -std::cos(chord)) * size.y * along +
               Vec2(std::cos(here), std::sin(here)) * size.x / 2.0f * across;
    };
    // Runs down the back edge and up the front one, so three pieces give a closed outline of eight
    // points.
    const auto strip = [&](Range along, Range across, int pieces) {
        Outline outline;
        for (int i = 0; i <= pieces; ++i) outline.push_back(point(along.At(1.0f * i / pieces), across.from));
        for (int i = pieces; i >= 0; --i) outline.push_back(point(along.At(1.0f * i / pieces), across.to));
        return outline;
    };
    // A magazine 20 long has a body of 18 and a foot of 2. The cartridge, 6 long before scaling,
    // fills six sevenths of the mouth at any size; its centre is at the base, so its upper half
    // shows.
    return Slab(strip({0, kFootShare}, {-1, 1}, segments), kWidth, color)
        .Add(Plate(strip({kFootShare, 1}, {-1.1f, 1.1f}, 1), kWidth + 0.5f, foot))
        .Add(Decal(strip({0.2f, 0.82f}, {-0.5f, -0.2f}, segments), kWidth, color.Shaded(0.55f)))
        .Add(Decal(strip({0.2f, 0.82f}, {0.2f, 0.5f}, segments), kWidth, color.Shaded(0.55f)))
        .Add(At(base, Cartridge().Scale({1, 1, size.x / 7})));
}

Mesh Cartridge() {
    return Turned({{-3, 0.65f}, {1.2f, 0.65f}, {3, 0}}, 0, kBrass, 5);
}

Mesh SpentCase() {
    return Tube({-1.6f, 1.6f}, 0, 0.6f, kBrass, 5);
}

Mesh ShotgunShell() {
    return Tube({-2, 3.2f}, 0, 1.2f, Color::Hex(0xD8352C), 6).Add(Tube({-3.4f, -2}, 0, 1.3f, kBrass, 6));
}

Mesh AmmunitionBelt(const std::vector<Vec2>& places, float z) {
    Mesh belt;
    for (std::size_t i = 0; i < places.size(); ++i) {
        belt.Add(Cartridge().Scale(1.25f).Move({places[i], z}));
        // Links a cartridge to the one before it: n places give n - 1 links, and none an empty
        // mesh.
        if (i > 0) belt.Add(Beam({places[i - 1], z - 1}, {places[i], z - 1}, {0.8f, 2}, kHollow, kForward));
    }
    return belt;
}

Mesh ChargingHandle(Vec3 knob, Color color) {
    return Cone({0, knob.y, knob.z}, knob, 0.5f, 1, 6, color);
}

Mesh ReceiverMarks(float z, float width) {
    return Slots({z, z + 7}, {-0.6f, 1.2f}, width, 1, kHollow)
        .Add(Slots({z + 0.6f, z + 4.5f}, {-0.2f, 0.8f}, width + 0.1f, 1, kSteel))
        .Add(Slots({z - 7, z - 3.5f}, {-1.2f, -0.3f}, width, 2, kChrome));
}

Mesh Barrel(Range z, float radius, Color color) {
    return Tube(z, 0, radius, color).Add(Bore(z.to, radius * 0.6f));
}

Mesh FlashHider(Range z, float radius, Color color) {
    // The first cone is 1 long, so the range must be longer. The flats of a many-sided tube lie
    // inside its radius, so the slots span 1.85 radii, not 2.
    return Turned({{z.from, radius * 0.7f}, {z.from + 1, radius}, {z.to, radius}}, 0, color)
        .Add(Slots({z.At(0.4f), z.At(0.9f)}, {-0.35f, 0.35f}, radius * 1.85f, 1, kHollow))
        .Add(Bore(z.to, radius * 0.6f));
}

Mesh MuzzleBrake(Range z, float size, Color color) {
    return Block(z, {-size * 0.42f, size * 0.42f}, size, color)
        .Add(Slots({z.At(0.15f), z.At(0.85f)}, {-size * 0.22f, size * 0.22f}, size, 3, kHollow))
        .Add(Bore(z.to, size * 0.25f));
}

Mesh Suppressor(Range z, float radius, Color color, Color band) {
    // The cone and the front bevel take 1.7 together; a shorter range would turn the profile back
    // on itself.
    return Turned({{z.from, radius * 0.6f}, {z.from + 1, radius}, {z.to - 0.7f, radius}, {z.to, radius * 0.8f}}, 0,
                  color)
        .Add(Tube({z.At(0.7f), z.At(0.82f)}, 0, radius + 0.1f, band))
        .Add(Bore(z.to, radius * 0.35f));
}

Mesh Bipod(Vec2 base, float length) {
    const Vec3 foot{3.6f, -length * 0.42f, length * 0.9f};
    return At(base, Bar({-1.5f, 1.5f}, {-2, 0.5f}, 4, kPolymer)
                        .AddPair(Beam({1.4f, -1, 0}, foot, {1, 1}, kSteel))
                        .AddPair(Beam(foot * 0.82f, foot * 1.05f, {1.6f, 1.6f}, kPolymer)));
}

Mesh Rail(Range z, float y) {
    constexpr float kWidth = 2.6f;
    constexpr float kToothPitch = 2.2f;
    // Rounds down, so a rail 12 long gets 5 teeth. The top and side slots share the count to stay
    // in line.
    const int teeth = static_cast<int>(z.Length() / kToothPitch);
    return Bar(z, {y - 0.3f, y + 0.8f}, kWidth, kPolymer)
        .Add(TopSlots(z, y + 0.8f, kWidth, teeth, kSteel.Shaded(0.85f)))
        .Add(Slots(z, {y + 0.3f, y + 0.8f}, kWidth, teeth, kSteel));
}

Mesh FrontSight(Vec2 base, float height) {
    // The ears rise from here to the full height and the post stops 0.4 lower: for a height of 5,
    // they start at 3 and the post ends at 4.6.
    const float shoulder = height - 2;
    return At(base, Plate({{-2, -0.3f}, {1.6f, -0.3f}, {1, shoulder}, {-0.8f, shoulder}}, 2.2f, kPolymer)
                        .AddPair(Beam({0.9f, shoulder, 0}, {1.35f, height, 0}, {0.4f, 1.4f}, kPolymer, kForward))
                        .Add(Bar({-0.3f, 0.3f}, {shoulder, height - 0.4f}, 0.55f, kSightGlow)));
}

Mesh HoodedSight(Vec2 base, float height) {
    // The ring's centre. For a height of 6 it is at 4.3, and the tip of the post, the point to aim
    // with, at 4.5.
    const float middle = height - 1.7f;
    return At(base, Plate({{-1.8f, -0.3f}, {1.6f, -0.3f}, {1, middle - 1.3f}, {-0.6f, middle - 1.3f}}, 1.6f, kGunmetal)
                        .Add(Hoop(1.8f, 0.45f, 1.6f, kGunmetal).Move({0, middle, -0.6f}))
                        .Add(Bar({-0.3f, 0.3f}, {middle - 1.4f, middle + 0.2f}, 0.55f, kSightGlow)));
}

Mesh RearSight(Vec2 base) {
    return At(base, Bar({-1.5f, 2}, {-0.2f, 0.8f}, 2.8f, kPolymer)
                        .AddPair(Plate({{-1.4f, 0.8f}, {1.2f, 0.8f}, {-0.4f, 2.2f}, {-1.4f, 2.2f}}, 0.8f, kGunmetal)
                                     .Move({0.95f, 0, 0})));
}

Mesh ReflexSight(Vec2 base, Color color) {
    // The lens is slightly wider than the ring's opening, which hides its edge, and has a disc for
    // either side because a disc shows from one. The red dot is 0.1 nearer the eye, or the lens
    // would cover it.
    return At(base, Slab({{-4.5f, 0}, {4.5f, 0}, {4.5f, 2}, {-3, 2}, {-4.5f, 1.3f}}, 4, color)
                        .Add(Hoop(2.7f, 0.55f, 3.2f, color).Move({0, 4, 0.8f}))
                        .Add(Disc(2.5f, 4, 2.3f, kLens))
                        .Add(Disc(2.5f, 4, 2.3f, kLens).Flip())
                        .Add(Disc(2.4f, 4, 0.4f, Color::Hex(0xFF3A2E)))
                        .Add(Slots({-2.5f, 1}, {0.7f, 1.3f}, 4, 2, kChrome)));
}

Mesh Scope(Range z, float y, float radius, float mountY, Color color, Color ring) {
    const float waist = radius * 0.62f;
    const float eyepiece = radius * 0.85f;
    const float middle = z.At(0.46f);
    Mesh scope = Turned({{z.from, eyepiece},
                         {z.At(0.16f), eyepiece},
                         {z.At(0.24f), waist},
                         {z.At(0.68f), waist},
                         {z.At(0.82f), radius},
                         {z.to, radius}},
                        y, color);
    // Both shares fall on the narrow waist, which runs from 0.24 to 0.68, so the mounts can clasp
    // it with 0.2 to spare.
    for (float share : {0.3f, 0.62f}) {
        scope.Add(
            Block({z.At(share) - 0.8f, z.At(share) + 0.8f}, {mountY, y + waist + 0.2f}, waist * 2 + 0.4f, kPolymer));
    }
    // At the eye end the lens lies behind a wider dark disc, nearer the viewer, which leaves a
    // dark rim round it.
    return scope.Add(Tube({z.At(0.92f), z.At(0.98f)}, y, radius + 0.15f, ring))
        .Add(Cylinder({0, y, middle}, {0, y + waist + 1.5f, middle}, 1.2f, 6, ring))
        .Add(Cylinder({-waist - 1.3f, y, middle}, {waist + 1.3f, y, middle}, 1.1f, 6, kSteel))
        .Add(Disc(z.from - 0.05f, y, eyepiece * 0.82f, kHollow))
        .Add(Disc(z.from - 0.1f, y, eyepiece * 0.66f, kLens))
        .Add(Disc(z.to + 0.05f, y, radius * 0.8f, kLens).Flip());
}

Mesh Torch(Color color) {
    return Turned({{-4, 1.2f}, {1.5f, 1.2f}, {2.5f, 1.7f}, {4.5f, 1.7f}}, 0, color, 6)
        .Add(Disc(4.55f, 0, 1.3f, Color::Hex(0xFFF3C0)).Flip());
}

Mesh CarbineStock(float z, Color color) {
    // The opening in the stock is a dark decal on its sides, not a hole.
    return Tube({-10, 0}, 0, 1.7f, kGunmetal)
        .Add(Slab({{-22, 2.4f}, {-7, 2.4f}, {-6, -2.4f}, {-13, -3.6f}, {-19, -10}, {-22, -10}}, 4.6f, color))
        .Add(Decal({{-20, -2.6f}, {-15.5f, -2.9f}, {-20, -7.6f}}, 4.6f, kHollow))
        .Add(ButtPad(-22, {-10.3f, 2.7f}))
        .Move({0, 0, z});
}

Mesh SkeletonStock(float z, float length, Color color) {
    // The lower strut bends at fixed places as far back as 10.5, where the short bar ties it to
    // the beam, so `length` must be greater.
    return Block({-length, 0}, {-0.6f, 2.6f}, 3.6f, color)
        .Add(Plate({{0, -1.8f}, {0, -4.4f}, {-9, -4.8f}, {-length, -10.5f}, {-length, -7.8f}, {-9.5f, -2.6f}}, 2.8f,
                   color))
        .Add(Bar({-10.5f, -8.5f}, {-3, 0}, 2.4f, color))
        .Add(Bar({-2, 0.5f}, {-4.6f, 2.8f}, 4.2f, kPolymer))
        .Add(ButtPad(-length, {-11, 3}))
        .Move({0, 0, z});
}

Mesh ButtPad(float z, Range y) {
    return Block({z - 1.8f, z + 0.2f}, y, 4.9f, kPolymer.Shaded(0.8f));
}

}  // namespace bake

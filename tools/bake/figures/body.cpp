/*
 * Builds the body of a figure in its rest pose, in metres, from lofted stacks, boxes and flat
 * marks. Small helpers make the shapes; a function for each part of the body colours them from the
 * outfit and puts them at their height above the ground. Each piece is bound to its bones before
 * it is merged into the body, since pieces in one mesh follow different bones. The heights of the
 * joints are shared with the skeleton, so the folds of the mesh fall where the bones bend.
 */
#include "bake/figures/body.h"

#include <cmath>

namespace bake {
namespace {

constexpr Color kLeather = Color::Hex(0x2A2624);
constexpr Color kSole = Color::Hex(0x151515);
constexpr Color kEyes = Color::Hex(0x201A18);

/// A level cut through a part of the body: its height, its width and depth, and how far forward its middle is.
struct Section {
    float y;
    Vec2 size;
    float z = 0;
};

// One shape function cuts every level, which gives the rings matching points to be joined. The
// outline's y becomes z: a hexagon of width 0.155 at height 0.27, moved by -0.005, starts at
// (0.0775, 0.27, -0.005).
Mesh Stack(const std::vector<Section>& sections, Color color, const std::function<Outline(Vec2 size)>& shape) {
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : shape(section.size)) {
            ring.emplace_back(point.x, section.y, point.y + section.z);
        }
    }
    return Loft(rings, color);
}

Outline Octagon(Vec2 size) {
    // The cut follows the shorter side, so a flat section keeps its corners in proportion: 0.24 by
    // 0.17 loses 0.0476 at each.
    return CutRectangle(size, std::min(size.x, size.y) * 0.28f);
}

// Points lie at the left and right, flat edges at the front and back. A width of 0.16 gives points
// at 0.08 and front corners at 0.044.
Outline Hexagon(Vec2 size) {
    const Vec2 half = size / 2.0f;
    const float flat = half.x * 0.55f;
    return {{half.x, 0}, {flat, half.y}, {-flat, half.y}, {-half.x, 0}, {-flat, -half.y}, {flat, -half.y}};
}

/// Without the flat ends, which other parts hide.
Mesh Open(Mesh mesh) {
    // The limit is close to 1 so that only level faces go; steep or sloping sides stay, whatever
    // their height.
    return mesh.Remove([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.999f; });
}

/// A box worn on the front of something, without the face that is against it.
Mesh Pad(Vec3 centre, Vec3 size, Color color) {
    // The back is removed while the pad still faces +z. A caller may then turn the whole pad, and
    // the open side stays against the body.
    return Box(size, color).Remove([](Vec3, Vec3 normal) { return normal.z < -0.9f; }).Move(centre);
}

/// A flat mark that faces forward.
Mesh Patch(Vec3 centre, Vec2 size, Color color) {
    // Of the thin pad only the front is kept, 0.001 ahead of `centre`.
    return Pad(centre, {size, 0.002f}, color).Remove([](Vec3, Vec3 normal) { return normal.z < 0.9f; });
}

/// A weight that goes from 0 to 1 on the way down past a joint.
std::function<float(Vec3)> Below(float joint, float spread) {
    // The weight is 0.5 at the joint itself. For the knee, with a spread of 0.12, it is 0 at 0.06
    // above and 1 at 0.06 below; nothing here limits it further away.
    return [=](Vec3 position) { return 0.5f + (joint - position.y) / spread; };
}

Mesh Boot() {
    Mesh boot =
        ExtrudeSide({{-0.075f, 0}, {0.19f, 0}, {0.18f, 0.065f}, {0.06f, 0.125f}, {-0.07f, 0.125f}}, 0.12f, kLeather);
    // The outline is given as (z, y). The test is made for each vertex, so the lowest ones of the
    // sides turn dark together with the bottom.
    return boot.Recolor([](const Vertex& vertex, Vec3) { return vertex.position.y < 0.01f ? kSole : vertex.color; });
}

// The leg is built about x = 0 and moved to its side at the end; the knee weights depend on height
// alone, so the move does not affect them. The trousers bend across the knee, while the boot's
// shaft and the knee pad are stiff and follow the lower bone.
Mesh Leg(const Limb& leg, const Outfit& outfit) {
    Mesh mesh = Open(Stack({{0.27f, {0.155f, 0.15f}, -0.005f},
                            {kKneeHeight - 0.05f, {0.16f, 0.155f}},
                            {kKneeHeight + 0.05f, {0.175f, 0.165f}},
                            {0.84f, {0.215f, 0.21f}},
                            {1.0f, {0.16f, 0.17f}}},
                           outfit.trousers, Hexagon));
    mesh.Bind(leg.upper, leg.lower, Below(kKneeHeight, 0.12f));
    mesh.Add(
        Open(Stack({{0.08f, {0.125f, 0.125f}}, {0.28f, {0.15f, 0.145f}, -0.005f}}, kLeather, Hexagon)).Bind(leg.lower));
    mesh.Add(Pad({0, kKneeHeight - 0.03f, 0.07f}, {0.115f, 0.15f, 0.06f}, outfit.armour).Bind(leg.lower));
    // Turned by 90 degrees times the side, the pad goes from the front of the thigh to its outer
    // face, on either leg.
    mesh.Add(
        Pad({0, 0.75f, 0.10f}, {0.12f, 0.15f, 0.05f}, outfit.pouches).Rotate({0, 90 * leg.side, 0}).Bind(leg.upper));
    mesh.Add(Boot().Bind(leg.end));
    return mesh.Move({leg.side * kHipOffset, 0, 0});
}

Mesh Arm(const Limb& arm, const Outfit& outfit) {
    Mesh mesh = Open(Stack({{kWristHeight - 0.01f, {0.09f, 0.085f}},
                            {kElbowHeight - 0.04f, {0.125f, 0.115f}},
                            {kElbowHeight + 0.04f, {0.125f, 0.115f}},
                            {1.33f, {0.14f, 0.13f}}},
                           outfit.jacket, Hexagon));
    // The sleeve blends from 0.05 above the elbow to 0.05 below it, about the stretch between its
    // two equal middle rings.
    mesh.Bind(arm.upper, arm.lower, Below(kElbowHeight, 0.1f));
    mesh.Add(
        Stack({{1.31f, {0.16f, 0.15f}}, {1.44f, {0.175f, 0.165f}}, {1.50f, {0.10f, 0.10f}}}, outfit.accent, Hexagon)
            .Bind(arm.upper));
    mesh.Add(
        TaperedBox({0.06f, 0.10f}, {0.075f, 0.08f}, 0.12f, kLeather).Move({0, kWristHeight - 0.055f, 0}).Bind(arm.end));
    return mesh.Move({arm.side * kShoulderOffset, 0, 0});
}

Mesh Pack(const Outfit& outfit) {
    Mesh pack = TaperedBox({0.29f, 0.15f}, {0.26f, 0.12f}, 0.32f, outfit.pouches).Move({0, 1.27f, -0.20f});
    pack.Add(Cylinder({-0.17f, 1.46f, -0.20f}, {0.17f, 1.46f, -0.20f}, 0.055f, 5, outfit.jacket));
    return pack.Add(Cone({-0.11f, 1.4f, -0.25f}, {-0.13f, 1.85f, -0.29f}, 0.01f, 0, 3, kSole));
}

Mesh Vest(const Outfit& outfit) {
    // The vest is left unbound here; Torso binds it whole to the chest, together with its pouches,
    // scarf and pack.
    Mesh vest = Stack({{1.10f, {0.36f, 0.27f}}, {1.35f, {0.41f, 0.30f}, 0.005f}, {1.49f, {0.35f, 0.20f}, -0.01f}},
                      outfit.armour, Octagon);
    for (const float x : {-0.09f, 0.0f, 0.09f}) {
        vest.Add(Pad({x, 1.19f, 0.155f}, {0.078f, 0.14f, 0.06f}, outfit.pouches));
    }
    vest.Add(Patch({0, 1.315f, 0.158f}, {0.2f, 0.045f}, outfit.accent));
    vest.Add(Open(Stack({{1.44f, {0.25f, 0.25f}, 0.025f}, {1.51f, {0.23f, 0.23f}, 0.01f}, {1.58f, {0.13f, 0.13f}}},
                        outfit.accent, Hexagon)));
    return outfit.pack ? vest.Add(Pack(outfit)) : vest;
}

Mesh Torso(const Skeleton& bones, const Outfit& outfit) {
    Mesh torso = Stack({{0.85f, {0.24f, 0.17f}}, {0.98f, {0.38f, 0.24f}}}, outfit.trousers, Octagon).Bind(bones.pelvis);
    torso.Add(Open(Stack({{0.98f, {0.38f, 0.245f}}, {1.04f, {0.36f, 0.24f}}}, kLeather, Octagon)).Bind(bones.pelvis));
    torso.Add(Patch({0, 1.01f, 0.125f}, {0.06f, 0.04f}, Color::Hex(0xA9A79B)).Bind(bones.pelvis));
    // The weight is 0 at 1.15 and 1 at 1.04, the two levels of this piece: its upper edge follows
    // the chest and its lower edge the pelvis, so the waist stretches without a gap.
    torso.Add(Open(Stack({{1.04f, {0.36f, 0.24f}}, {1.15f, {0.32f, 0.22f}}}, outfit.jacket, Octagon))
                  .Bind(bones.chest, bones.pelvis, Below(1.095f, 0.11f)));
    return torso.Add(Vest(outfit).Bind(bones.chest));
}

Mesh Helmet(const Outfit& outfit) {
    // Shared by the band and the dome, so that their edges meet. The level faces between them are
    // removed, as they would be hidden inside.
    const Section bandTop{1.745f, {0.265f, 0.285f}};
    Mesh helmet = Stack({{1.71f, {0.275f, 0.305f}, 0.005f}, bandTop}, outfit.accent, Octagon);
    helmet.Remove([](Vec3, Vec3 normal) { return normal.y > 0.999f; });
    helmet.Add(Stack({bandTop, {1.81f, {0.225f, 0.245f}}, {1.85f, {0.12f, 0.14f}}}, outfit.helmet, Octagon)
                   .Remove([](Vec3, Vec3 normal) { return normal.y < -0.999f; }));
    // Tilts the helmet, raising the brow and lowering the neck: 0.15 forward lifts by 0.024. It
    // has to follow the removals, which look for level faces, and comes before the ear pads, which
    // stay upright.
    helmet.Deform([](Vec3 point) { return point + kUp * (point.z * 0.16f); });
    return helmet.AddPair(Pad({0.02f, 1.66f, 0.112f}, {0.11f, 0.10f, 0.04f}, outfit.helmet).Rotate({0, 90, 0}));
}

Mesh Eyes(const Outfit& outfit) {
    Mesh eyes;
    switch (outfit.eyewear) {
    case Eyewear::None:
        // White, pupil and brow lie 0.001 apart in depth, so that each covers the one behind
        // without flicker. The brow is tilted at the origin and then moved, which turns it about
        // its own middle.
        eyes.AddPair(Patch({0.04f, 1.678f, 0.116f}, {0.046f, 0.02f}, kWhite));
        eyes.AddPair(Patch({0.036f, 1.678f, 0.117f}, {0.02f, 0.02f}, kEyes));
        return eyes.AddPair(Patch(Vec3(0), {0.058f, 0.014f}, kEyes).Rotate({0, 0, 12}).Move({0.04f, 1.697f, 0.118f}));
    case Eyewear::Goggles:
        eyes.Add(Pad({0, 1.688f, 0.10f}, {0.195f, 0.062f, 0.06f}, kSole));
        // The pad's front is at 0.10 + 0.03 = 0.13, so the lens at 0.131 lies just before it. The
        // night vision tubes do the same with 0.175 and 0.176.
        return eyes.AddPair(Patch({0.046f, 1.688f, 0.131f}, {0.076f, 0.042f}, outfit.lens));
    case Eyewear::NightVision:
        eyes.AddPair(Pad({0.042f, 1.688f, 0.135f}, {0.058f, 0.058f, 0.08f}, kSole));
        return eyes.AddPair(Patch({0.042f, 1.688f, 0.176f}, {0.046f, 0.046f}, outfit.lens));
    }
    return eyes;
}

Mesh Head(const Outfit& outfit) {
    const Section cheeks{1.65f, {0.205f, 0.22f}, 0.005f};
    // A mask covers the jaw and nose in the colour of the armour and leaves out the mouth; the
    // face above the cheeks keeps the skin's colour.
    const Color jaw = outfit.masked ? outfit.armour : outfit.skin.Shaded(0.93f);
    Mesh head = Open(Stack({{1.545f, {0.13f, 0.15f}, 0.03f}, cheeks}, jaw, Octagon));
    head.Add(Open(Stack({cheeks, {1.75f, cheeks.size, cheeks.z}}, outfit.skin, Octagon)));
    head.Add(Cone({0, 1.632f, 0.115f}, {0, 1.69f, 0.11f}, 0.024f, 0, 3, jaw));
    if (!outfit.masked) {
        head.Add(Patch({0, 1.598f, 0.112f}, {0.056f, 0.011f}, outfit.skin.Shaded(0.5f)));
    }
    return head.Add(Eyes(outfit)).Add(Helmet(outfit));
}

}  // namespace

// Torso and the limbs arrive already bound, piece by piece; the head moves as one and is bound
// here.
Mesh BodyMesh(const Skeleton& bones, const Outfit& outfit) {
    Mesh body = Torso(bones, outfit);
    body.Add(Head(outfit).Bind(bones.head));
    body.Add(Arm(bones.leftArm, outfit)).Add(Arm(bones.rightArm, outfit));
    return body.Add(Leg(bones.leftLeg, outfit)).Add(Leg(bones.rightLeg, outfit));
}

}  // namespace bake

#include "bake/guns/hands.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr Color kGlove = Color::Hex(0x58493E);
constexpr Color kGlovePad = Color::Hex(0xA88A5C);
constexpr Color kStrap = Color::Hex(0x2C2E33);
constexpr Color kSkin = Color::Hex(0xE2A57E);
constexpr Color kCuff = Color::Hex(0x76834F);
constexpr std::array kCamouflage{Color::Hex(0x5B6A3E), Color::Hex(0x4A5835), Color::Hex(0x6D7647), Color::Hex(0x55633A),
                                 Color::Hex(0x3F4B30)};

/// A place along a limb, and its radii there: across, and towards the limb's `up`.
struct Knot {
    Vec3 position;
    Vec2 radii;
};

Mesh Limb(const std::vector<Knot>& knots, int sides, Vec3 up, Color color) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Vec3 along = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Quat facing = LookRotation(along, up);
        Ring& ring = rings.emplace_back();
        for (Vec2 point : RegularOutline(1, sides)) {
            ring.push_back(knots[i].position + facing * Vec3(point * knots[i].radii, 0));
        }
    }
    return Loft(rings, color);
}

/// Gloved up to its last joint.
Mesh Finger(const std::array<Vec3, 4>& joints, float rootRadius, float radius, Vec3 up) {
    constexpr int kSides = 5;
    const Vec3 hem = Lerp(joints[2], joints[3], 0.15f);
    return Limb({{joints[0], Vec2(rootRadius)}, {joints[1], Vec2(Lerp(radius, rootRadius, 0.4f))}, {hem, Vec2(radius)}},
                kSides, up, kGlove)
        .Add(Limb({{Lerp(joints[1], hem, 0.85f), Vec2(radius * 0.92f)}, {joints[3], Vec2(radius * 0.72f)}}, kSides, up,
                  kSkin));
}

/// Closed round a grip, from its root through three bends to its tip: six-sided, flat above and below where it lies on
/// its neighbours, and gloved `gloved` of the way along its last joint, so that only the end that goes into the grip is
/// bare. The radii are across it and upwards.
Mesh ClosedFinger(const std::array<Vec3, 5>& joints, Vec2 rootRadii, Vec2 radii, Vec2 tipRadii, float gloved) {
    constexpr int kSides = 6;
    const Vec3 hem = Lerp(joints[3], joints[4], gloved);
    const Vec2 hemRadii = Lerp(radii, tipRadii, gloved);
    return Limb({{joints[0], rootRadii},
                 {joints[1], Lerp(radii, rootRadii, 0.4f)},
                 {joints[2], radii},
                 {joints[3], radii},
                 {hem, hemRadii}},
                kSides, kUp, kGlove)
        .Add(Limb({{Lerp(joints[3], hem, 0.9f), hemRadii * 0.95f}, {joints[4], tipRadii}}, kSides, kUp, kSkin));
}

}  // namespace

std::array<Vec3, kGripFingerHeights.size()> GripFingertips(const GripShape& grip) {
    constexpr float kPressedIn = 0.5f;
    constexpr float kBehindFront = 2.3f;
    std::array<Vec3, kGripFingerHeights.size()> tips;
    for (std::size_t finger = 0; finger < tips.size(); ++finger) {
        tips[finger] = {grip[finger].left + kPressedIn, kGripFingerHeights[finger], grip[finger].front - kBehindFront};
    }
    return tips;
}

Mesh RightHand(const GripShape& grip) {
    Mesh hand = Limb(
        {{kRightWrist - Vec3(0, 0, 1), {2.6f, 3.1f}}, {{2.2f, -0.2f, -4}, {3.1f, 4.6f}}, {{3.1f, 0, 2}, {1.6f, 4.7f}}},
        8, kUp, kGlove);
    hand.Add(Beam({4.7f, 0, -1}, {4.3f, 0, 1.8f}, {1, 7}, kGlovePad));
    hand.Add(Finger({{{3, 3.3f, 1}, {2.9f, 4.2f, 4.6f}, {1.4f, 4.6f, 7}, {-0.8f, 4.6f, 7}}}, 1.3f, 1.1f, kUp));
    // Each finger runs across the grip's front and round its left corner, and its tip is pressed into the left side,
    // pointing back. They are a little taller than they lie apart, to the tip: no grip shows between them, nor between
    // the thumb and them.
    constexpr Vec2 kRadii{1, 1.3f};
    constexpr Vec2 kTipRadii{0.45f, 1.25f};
    constexpr float kGloved = 0.8f;  // Up to where the tip goes into the grip.
    const auto tips = GripFingertips(grip);
    for (std::size_t finger = 0; finger < tips.size(); ++finger) {
        const float y = kGripFingerHeights[finger];
        const GripSection& section = grip[finger];
        hand.Add(ClosedFinger({{{3.1f, y, 1},
                                {1.3f, y, section.front + kRadii.x},
                                {section.left - 0.55f, y, section.front + 0.55f},
                                {section.left - 0.8f, y, section.front - 1},
                                tips[finger]}},
                              Vec2(1.3f), kRadii, kTipRadii, kGloved));
    }
    // The thumb lies along the left side on top of the middle finger.
    return hand.Add(ClosedFinger(
        {{{1.6f, 1.4f, -5.6f}, {-1.8f, 2.9f, -3.8f}, {-3, 3.3f, -0.8f}, {-2.9f, 3.2f, 0.8f}, {-2.8f, 3.2f, 2.2f}}},
        Vec2(2.5f), {1.3f, 1.4f}, {0.94f, 1.26f}, 0.8f));
}

Mesh RightFist() {
    constexpr float kFingerRadius = 1;
    Mesh hand = Limb({{kRightWrist - Vec3(0, 0, 1), {2.6f, 3.1f}},
                      {{2.5f, -0.2f, -4}, {2.1f, 4.6f}},
                      {{2.8f, 0, 0.4f}, {1.5f, 4.7f}}},
                     8, kUp, kGlove);
    hand.Add(Beam({4.3f, 0, -2.6f}, {4.2f, 0, 0.6f}, {1, 7}, kGlovePad));
    // Index, middle, ring and little finger, side by side: from the fist's axis to the middle of each, which is round
    // the knob for the middle finger and tighter for the others, on the thinner stem or on nothing.
    constexpr std::array<Vec2, 4> kFingers{{{kFistKnob.y + kFingerWidth, 1.9f},
                                            {kFistKnob.y, kKnobFingerReach + kFingerRadius},
                                            {kFistKnob.y - kFingerWidth, 2.0f},
                                            {kFistKnob.y - 2 * kFingerWidth, 1.9f}}};
    for (const Vec2& finger : kFingers) {
        const auto around = [&](float degrees) {
            const float radians = glm::radians(degrees);
            return Vec3(finger.y * std::cos(radians), finger.x, finger.y * std::sin(radians));
        };
        hand.Add(Finger({{{2.8f, finger.x, 0.3f}, around(60), around(140), around(215)}}, 1.3f, kFingerRadius, kUp));
    }
    // The thumb closes under the stem, beside the index finger.
    return hand.Add(
        Finger({{{1.7f, 2.2f, -4.4f}, {-0.2f, 3.8f, -2.4f}, {-1.9f, 4, -0.6f}, {-2, 3.4f, 1.2f}}}, 2.3f, 1.2f, kRight));
}

Mesh LeftHand() {
    Mesh hand = Limb({{kLeftWrist - Vec3(0.4f, 0.4f, 0.8f), {3.1f, 2.6f}},
                      {{-1.6f, -2.2f, -2}, {4.6f, 2.4f}},
                      {{2.2f, -1.4f, 1.6f}, {4.8f, 1.5f}}},
                     8, kUp, kGlove);
    hand.Add(Beam({-0.8f, -3.9f, -0.8f}, {1.8f, -2.8f, 1.4f}, {6.5f, 1}, kGlovePad));
    for (int finger = 0; finger < 4; ++finger) {
        const float z = 4.6f - finger * kFingerWidth;
        hand.Add(Finger({{{finger * 0.9f - 0.6f, -1.5f, z - 0.8f},
                          {3.9f, -0.3f, z + 0.6f},
                          {4.2f, 3, z + 1.6f},
                          {3.1f, 5.4f, z + 2.2f}}},
                        1.35f, 1.15f, kForward));
    }
    return hand
        .Add(Finger({{{-3, -3, -4.6f}, {-4.1f, -0.2f, -0.4f}, {-4.1f, 1.7f, 2.8f}, {-3.6f, 2.6f, 5.8f}}}, 2.6f, 1.35f,
                    kRight))
        .Add(Beam({-5.3f, -1.6f, -3}, {-5.5f, 0.1f, -0.3f}, {2.2f, 0.7f}, kGlovePad, -kRight));
}

Mesh Sleeve() {
    constexpr int kSides = 8;
    const auto knot = [](float z, float radius) { return Knot{{0, 0, z}, {radius, radius * 0.92f}}; };
    Mesh cloth = Limb({knot(9, 4.1f), knot(14, 4.9f), knot(19, 4.7f), knot(25, 5.5f), knot(33, 5.5f), knot(44, 6.2f),
                       knot(kSleeveLength, kSleeveEndRadius)},
                      kSides, kUp, kCuff);
    for (std::size_t i = 0; i < cloth.triangles.size(); ++i) {
        for (Vertex& vertex : cloth.triangles[i]) vertex.color = kCamouflage[(i / 3 * 7 + i / 13) % kCamouflage.size()];
    }
    return cloth.Add(Limb({knot(-1, 3.3f), knot(1.8f, 3.35f)}, kSides, kUp, kGlove.Shaded(0.8f)))
        .Add(Limb({knot(1, 2.9f), knot(7, 3.5f)}, kSides, kUp, kSkin))
        .Add(Limb({knot(6, 4.2f), knot(9.5f, 4.6f)}, kSides, kUp, kCuff));
}

Mesh Wristwatch() {
    return Cylinder({0, 0, 2.8f}, {0, 0, 4.6f}, 3.4f, 8, kStrap)
        .Add(Cylinder({0, 2.5f, 3.7f}, {0, 3.9f, 3.7f}, 1.8f, 6, kStrap))
        .Add(Cylinder({0, 3.5f, 3.7f}, {0, 4, 3.7f}, 1.25f, 6, Color::Hex(0x5FB8A8)));
}

Transform HoldFromBelow(float z, float y) {
    return {{0, y, z}};
}

Transform HoldFromLeft(Vec3 palm, float rake) {
    return {palm, FromEuler({rake, 0, 0}) * LookRotation(kUp, kRight)};
}

}  // namespace bake

/*
 * Builds three animated figures with their props, each as a model with one looping clip. A public
 * function picks an outfit, a function that gives the stance at a phase of the clip, and a mesh of
 * props; Ally joins them into a model. The stances are written round the origin, facing +z, and
 * Placed then turns and moves them to their spot in the scene. The props are turned and moved on
 * their own, so a change to a figure's place has to be matched there.
 */
#include "bake/figures/allies.h"

#include <cmath>

#include "bake/figures/body.h"
#include "bake/figures/stance.h"

namespace bake {
namespace {

constexpr Color kChalk = Color::Hex(0xF1F3F0);
constexpr Color kGreen = Color::Hex(0x3DAE4A);
constexpr Color kMetal = Color::Hex(0x3A4048);

// The common base: each model copies it and changes only what sets that figure apart.
constexpr Outfit kFriendly{.jacket = Color::Hex(0x7F9BB5),
                           .trousers = Color::Hex(0x64809B),
                           .armour = Color::Hex(0x3F5B78),
                           .pouches = Color::Hex(0xC2B48E),
                           .helmet = Color::Hex(0x3F9BE8),
                           .accent = kChalk};

/// Swings between -1 and 1, `times` times in a clip.
float Sway(float phase, int times) {
    // `times` is a whole number, so the value at phase 1 equals that at phase 0 and the loop
    // closes without a jump. With `times` 2, phase 0.125 gives sin(90°) = 1.
    return std::sin(2 * kPi * phase * times);
}

/// The stance turned about the origin by `heading` and then moved by `offset`.
Stance Placed(Stance stance, Vec3 offset, float heading) {
    // Only the hips and the feet are turned and moved; chest, head and hands keep their values, so
    // these must not be given in the space of the scene. The turn comes before the offset: the
    // hips of Treating, at z = -0.1, go to 0.1 with a heading of 180 and then to 0.52.
    const Quat turn = FromEuler({0, heading, 0});
    stance.hips = turn * stance.hips + offset;
    stance.hipsTurn.y += heading;
    for (Foot* foot : {&stance.leftFoot, &stance.rightFoot}) {
        foot->ankle = turn * foot->ankle + offset;
        foot->turn.y += heading;
    }
    return stance;
}

// The base for Treating and Defusing, which add the upper body. The feet are pitched by 85 degrees
// behind the hips, with the ankles low.
Stance OnBothKnees() {
    return {.hips = {0, 0.47f, -0.18f},
            .hipsTurn = {25, 0, 0},
            .leftFoot = {{-0.14f, 0.17f, -0.4f}, {85, -8, 0}},
            .rightFoot = {{0.14f, 0.17f, -0.4f}, {85, 8, 0}}};
}

Stance Treating(float phase) {
    // One value drives both hips and chest, so the lean is deepest when the hips are lowest: at
    // press = 1 the hips are at 0.47 + 0.015 and the chest is at 27 degrees, at -1 they are at
    // 0.47 + 0.045 and 17.
    const float press = Sway(phase, 5);
    Stance stance = OnBothKnees();
    stance.hips += Vec3(0, 0.03f - 0.015f * press, 0.08f);
    stance.chestTurn = {22 + 5 * press, 0, 0};
    stance.headTurn = {-14, 28 * Sway(phase, 1), 0};
    stance.leftHand = {{-0.04f, -0.04f, 0.42f}};
    stance.rightHand = {{0.04f, -0.02f, 0.4f}};
    return Placed(stance, {-0.25f, 0, 0.42f}, 180);
}

// The pitch of -88 degrees lays the figure on its back with the feet towards +z, and the heading
// of 90 turns them towards +x, in line with the stretcher. The left foot is drawn in, sliding
// between z = 0.52 and 0.68, while the right one rests at 0.87.
Stance LyingWounded(float phase) {
    const Stance stance{.hips = {0, 0.22f, 0},
                        .hipsTurn = {-88, 0, 0},
                        .chestTurn = {3 + 2 * Sway(phase, 2), 0, 0},
                        .headTurn = {4, 10 + 22 * Sway(phase, 1), 0},
                        .leftFoot = {{-0.13f, 0.19f, 0.6f + 0.08f * Sway(phase, 1)}, {-10, 0, 0}},
                        .rightFoot = {{0.14f, 0.18f, 0.87f}, {-75, 15, 0}},
                        .leftHand = {{-0.3f, -0.3f, -0.03f}},
                        .rightHand = {{0.08f, -0.16f, 0.2f}}};
    return Placed(stance, Vec3(0), 90);
}

Stance Defusing(float phase) {
    Stance stance = OnBothKnees();
    stance.chestTurn = {10 + 3 * Sway(phase, 1), 5 * Sway(phase, 2), 0};
    stance.headTurn = {8, 14 * Sway(phase, 1), 0};
    stance.leftHand = {{-0.17f + 0.03f * Sway(phase, 2), 0.1f, 0.42f}};
    // The right hand goes 3 times sideways and 8 times up and down in a clip, so its path looks
    // like busy work and still ends where it began.
    stance.rightHand = {{0.12f + 0.06f * Sway(phase, 3), 0.16f + 0.03f * Sway(phase, 8), 0.42f}};
    return Placed(stance, {-0.42f, 0, 0.05f}, 95);
}

Mesh Stretcher() {
    Mesh stretcher = BoxBetween({-0.32f, 0.07f, -0.95f}, {0.32f, 0.1f, 1.0f}, Color::Hex(0xD9772E));
    stretcher.AddPair(Cylinder({0.33f, 0.09f, -1.12f}, {0.33f, 0.09f, 1.15f}, 0.025f, 5, kMetal));
    for (const float z : {-0.75f, 0.8f}) {
        stretcher.Add(BoxBetween({-0.33f, 0, z}, {0.33f, 0.07f, z + 0.04f}, kMetal));
    }
    // Built along z and turned by the same 90 degrees as LyingWounded; the two must change
    // together.
    return stretcher.Rotate({0, 90, 0});
}

Mesh FirstAidCase() {
    Mesh box = BevelledBox({0.42f, 0.32f, 0.18f}, 0.025f, kChalk);
    // The bars of the cross are 0.19 deep on a case of 0.18, so they stand out by 0.005 on the
    // front and the back instead of flickering in the same plane.
    box.Add(Box({0.22f, 0.07f, 0.19f}, kGreen)).Add(Box({0.07f, 0.22f, 0.19f}, kGreen));
    box.Add(Box({0.16f, 0.04f, 0.03f}, kMetal).Move({0, 0.18f, 0}));
    return box.Rotate({0, -20, 0}).Move({-0.1f, 0.16f, -0.7f});
}

/// Charges strapped on a crate, with the timer's housing towards -z.
Mesh Bomb() {
    Mesh bomb = BevelledBox({0.62f, 0.34f, 0.52f}, 0.03f, Color::Hex(0x5A6838)).Move({0, 0.17f, 0});
    bomb.Add(Box({0.63f, 0.07f, 0.53f}, Color::Hex(0xFFC83D)).Move({0, 0.17f, 0}));
    // Each place is (z, y). Three charges lie side by side at 0.4, and two lie on them in the gaps
    // at 0.5.
    for (const Vec2& place : {Vec2{-0.12f, 0.4f}, {0, 0.4f}, {0.12f, 0.4f}, {-0.06f, 0.5f}, {0.06f, 0.5f}}) {
        bomb.Add(Cylinder({-0.28f, place.y, place.x}, {0.28f, place.y, place.x}, 0.065f, 6, Color::Hex(0xD8362C)));
    }
    bomb.AddPair(BoxBetween({0.17f, 0.34f, -0.19f}, {0.21f, 0.57f, 0.19f}, kMetal));
    bomb.AddPair(Beam({0.1f, 0.54f, -0.18f}, {0.27f, 0.62f, -0.02f}, Vec2(0.018f), Color::Hex(0x2F9BE8)));
    return bomb.Add(BoxBetween({-0.16f, 0.37f, -0.23f}, {0.16f, 0.55f, -0.1f}, Color::Hex(0x15171B)));
}

/// A row of lamps. Digits would contradict the countdown on the screen.
Mesh TimerLamps() {
    Mesh lamps;
    float x = -0.11f;
    for (const unsigned glow : {0xFF4A30, 0xFF4A30, 0xFF4A30, 0xFFC83D, 0x5FE04A}) {
        // The housing of Bomb ends at z = -0.23; a lamp reaches from -0.230 to -0.234, just in
        // front of it. Five steps of 0.055 from -0.11 end at 0.11, so the row is centred.
        lamps.Add(Box({0.04f, 0.1f, 0.004f}, Color::Hex(glow)).Move({x, 0.46f, -0.232f}));
        x += 0.055f;
    }
    return lamps;
}

Model Ally(const Outfit& outfit, std::string clip, const std::function<Stance(float)>& stanceAt, const Mesh& props) {
    constexpr float kLoopSeconds = 3;
    Model model;
    // The skeleton comes first, because both the body and the clip refer to its bones. The props
    // hang on a node of their own and do not follow the figure's movement.
    const Skeleton bones = AddSkeleton(model);
    model.AddSkinnedMesh("Figure", BodyMesh(bones, outfit));
    model.AddMesh(model.AddNode("Props"), props);
    Puppet(model, bones).AddClip(std::move(clip), kLoopSeconds, stanceAt).loop = true;
    return model;
}

}  // namespace

Model MedicModel() {
    Outfit outfit = kFriendly;
    outfit.helmet = kChalk;
    outfit.accent = kGreen;
    return Ally(outfit, "jiuzhi", Treating, FirstAidCase());
}

Model WoundedModel() {
    Outfit outfit = kFriendly;
    // A pack would sit behind the back, where this figure has the stretcher.
    outfit.pack = false;
    return Ally(outfit, "tangzhe", LyingWounded, Stretcher());
}

Model DefuserModel() {
    constexpr Vec3 kBombPlace{0.3f, 0, 0};
    Outfit outfit = kFriendly;
    outfit.eyewear = Eyewear::Goggles;
    Model model = Ally(outfit, "chaibao", Defusing, Bomb().Move(kBombPlace));
    // The lamps are a mesh apart so that they can be unlit and glow. They share the bomb's offset,
    // which keeps them on its housing, and rely on the node name "Props" that Ally gives.
    model.AddMesh(model.FindNode("Props"), TimerLamps().Move(kBombPlace), {.name = "Glow", .lit = false});
    return model;
}

}  // namespace bake

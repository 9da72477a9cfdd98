/*
 * Builds a drone with six rotors as a tree of nodes and a single skinned mesh. The hull and arms
 * are bound to the body node, while the blades and the beacon are each bound to a joint of their
 * own that can spin. Node positions are shrunk as the nodes are added and the mesh only once at
 * the end, so both have to use the same factor to stay together.
 */
#include <fmt/format.h>

#include "bake/figures/gear.h"
#include "battle/enemies/gear_mounts.h"

// Drawn in metres, then shrunk by the scale of the drone's mount.

namespace bake {
namespace {

constexpr Color kShell = Color::Hex(0x4B535E);
constexpr Color kFrame = Color::Hex(0x23272D);
constexpr Color kRed = Color::Hex(0xE5352B);
constexpr Color kBlade = Color::Hex(0xB9C2CC);
constexpr Color kLamp = Color::Hex(0xFFD24A);

constexpr int kRotors = 6;
constexpr float kArmLength = 0.56f;
constexpr float kRotorHeight = 0.19f;
constexpr float kShrink = 1 / kDroneMount.scale;
constexpr Vec3 kMuzzle{0, -0.24f, 0.5f};

Mesh Hull() {
    Mesh hull = Lathe({{0, -0.17f}, {0.17f, -0.15f}, {0.27f, -0.02f}, {0.27f, 0.04f}}, 8, kShell);
    // Scale acts on the whole hull so far, so both halves are stretched alike and still meet at
    // radius 0.27. The parts added later keep their measures.
    hull.Add(Lathe({{0.27f, 0.04f}, {0.2f, 0.15f}, {0, 0.19f}}, 8, kRed)).Scale({1, 1, 1.2f});
    hull.Add(Cylinder({0, -0.02f, 0.25f}, {0, -0.02f, 0.36f}, 0.095f, 8, kFrame));
    hull.Add(Cone({0, -0.02f, 0.36f}, {0, -0.02f, 0.39f}, 0.07f, 0.04f, 6, kLamp));
    hull.Add(BoxBetween({-0.07f, -0.3f, -0.1f}, {0.07f, -0.15f, 0.2f}, kFrame));
    // The two barrels lie 0.032 to either side of kMuzzle, which is the point midway between them.
    hull.AddPair(Beam({0.032f, kMuzzle.y, 0.2f}, kMuzzle + kRight * 0.032f, {0.035f, 0.035f}, kBlade));
    hull.AddPair(Beam({0.15f, -0.1f, 0}, {0.29f, -0.36f, 0}, {0.03f, 0.05f}, kFrame, kForward));
    return hull.AddPair(Beam({0.29f, -0.36f, -0.22f}, {0.29f, -0.36f, 0.24f}, {0.04f, 0.035f}, kShell));
}

/// Points along +z.
Mesh RotorArm() {
    Mesh arm = TaperedBeam({0, 0, 0.2f}, {0, 0.08f, kArmLength}, {0.08f, 0.07f}, {0.05f, 0.045f}, kFrame);
    // The motor ends 0.02 below the rotor's height, which leaves the blades room to turn.
    return arm.Add(Cylinder({0, 0.03f, kArmLength}, {0, kRotorHeight - 0.02f, kArmLength}, 0.06f, 5, kRed));
}

/// Twisted steeply enough to show from the side.
Mesh Blades() {
    Mesh blade =
        Quad({0, 0, 0}, {0.14f, 0.025f, 0.045f}, {0.26f, 0, 0}, {0.14f, -0.025f, -0.045f}, kBlade).MakeTwoSided();
    // The copy keeps the first blade as it is, and the turned one is added opposite.
    return Mesh(blade).Add(blade.Rotate({0, 180, 0}));
}

/// A joint whose z axis points up.
int AddSpinner(Model& model, std::string name, int parent, Vec3 place) {
    // The place is given in metres, as for the mesh, and shrunk here.
    return model.AddNode(std::move(name), parent, {place * kShrink, FromEuler({-90, 0, 0})});
}

}  // namespace

Model DroneModel() {
    Model model;
    const int body = model.AddNode("Mesh", model.AddNode("无人机"));
    model.AddNode("BulletPos", body, {kMuzzle * kShrink});
    model.AddNode("MuzzleFlashEffect", body, {kMuzzle * kShrink});

    Mesh mesh = Hull().Bind(body);
    for (int rotor = 0; rotor < kRotors; ++rotor) {
        // The half step keeps the arms clear of the gun's line: they point to 30, 90, 150 degrees
        // and so on up to 330, never straight ahead.
        const Vec3 turn{0, 360.0f * (rotor + 0.5f) / kRotors, 0};
        const Vec3 hub = FromEuler(turn) * Vec3(0, kRotorHeight, kArmLength);
        mesh.Add(RotorArm().Rotate(turn).Bind(body));
        // The blades are moved to the same hub as their joint, so they spin about their own
        // middle. Doubling the turn sets neighbouring rotors at different angles.
        mesh.Add(
            Blades().Rotate(turn * 2.0f).Move(hub).Bind(AddSpinner(model, fmt::format("Ro{}", rotor + 1), body, hub)));
    }
    const Vec3 beacon{0, 0.22f, 0};
    mesh.Add(Box({0.15f, 0.07f, 0.05f}, kLamp).Move(beacon).Bind(AddSpinner(model, "Light", body, beacon)));
    model.AddSkinnedMesh("Drone", mesh.Scale(kShrink));
    return model;
}

}  // namespace bake

/*
 * Builds the things that soldiers hold or fire: a rifle added to an existing model, and a grenade,
 * a shield, a launcher and a rocket as models of their own. The shield and launcher are put on a
 * mount later, so their nodes carry the inverse of that mount and the drawn measures hold in the
 * hand. Points for shots are nodes beside the meshes and have to move with the barrels they belong
 * to.
 */
#include "bake/figures/gear.h"

// What a soldier holds is drawn in the weapon bone's space: the pistol grip at the origin, the barrel along +z.

namespace bake {
namespace {

constexpr Color kSteel = Color::Hex(0x4A4F57);
constexpr Color kDarkSteel = Color::Hex(0x24272C);
constexpr Color kPaleSteel = Color::Hex(0x9AA3AD);
constexpr Color kWood = Color::Hex(0xB07A48);
constexpr Color kOlive = Color::Hex(0x5A6838);
constexpr Color kRed = Color::Hex(0xE5352B);
constexpr Color kYellow = Color::Hex(0xFFC83D);
constexpr Color kChalk = Color::Hex(0xECEFF2);

/// A node that ends up at `place` in the weapon bone's space when its model is put on `mount`.
int AddMountedNode(Model& model, std::string name, const GearMount& mount, Vec3 place) {
    // The mount's transform is undone in advance, so mount times node gives `place` again. On an
    // unturned mount at the origin with scale 2, a place of x = 0.2 becomes a node at 0.1 with
    // scale 0.5.
    return model.AddNode(std::move(name), kNoParent, TransformOf(mount).Inverse() * Transform{place});
}

/// `Lathe` about the z axis: the points are (radius, z).
Mesh Tube(const std::vector<Vec2>& profile, Color color) {
    // The quarter turn takes the lathe's y axis to +z, so a profile's second number counts
    // forward.
    return Lathe(profile, 8, color).Rotate({90, 0, 0});
}

Mesh PistolGrip() {
    return Beam({0, 0.05f, 0.01f}, {0, -0.06f, -0.02f}, {0.036f, 0.045f}, kDarkSteel, kForward);
}

/// From the nose at z = 0.3 back to the neck at 0.
Mesh Warhead() {
    // The three tubes share their rings at z = 0.15 and 0.18, so no gap shows where the colours
    // change. The neck is left open, with radius 0.04, for the launcher's mouth or the rocket's
    // motor to close.
    Mesh warhead = Tube({{0.04f, 0}, {0.095f, 0.1f}, {0.095f, 0.15f}}, kOlive);
    warhead.Add(Tube({{0.095f, 0.15f}, {0.08f, 0.18f}}, kYellow));
    return warhead.Add(Tube({{0.08f, 0.18f}, {0.025f, 0.29f}, {0, 0.3f}}, kRed));
}

}  // namespace

Transform TransformOf(const GearMount& mount) {
    return {mount.position, FromEuler(mount.angles), Vec3(mount.scale)};
}

void AddRifle(Model& model, int weaponBone) {
    // The height of the barrel's axis, shared with BulletPos so that shots leave in line. That
    // node is at z = 0.64, 0.02 beyond the barrel's end.
    constexpr float kBore = 0.085f;
    Mesh mesh = BoxBetween({-0.026f, 0.04f, -0.07f}, {0.026f, 0.12f, 0.2f}, kSteel);
    mesh.Add(TaperedBeam({0, 0.08f, -0.07f}, {0, 0.05f, -0.29f}, {0.04f, 0.055f}, {0.045f, 0.12f}, kWood));
    mesh.Add(TaperedBeam({0, kBore, 0.2f}, {0, kBore, 0.39f}, {0.06f, 0.08f}, {0.05f, 0.065f}, kWood));
    mesh.Add(Beam({0, kBore, 0.39f}, {0, kBore, 0.62f}, {0.028f, 0.028f}, kDarkSteel));
    mesh.Add(Cone({0, kBore, 0.56f}, {0, kBore + 0.075f, 0.565f}, 0.022f, 0, 3, kDarkSteel));
    mesh.Add(ExtrudeSide(
        {{0.085f, 0.04f}, {0.16f, 0.04f}, {0.18f, -0.05f}, {0.23f, -0.12f}, {0.17f, -0.16f}, {0.11f, -0.07f}}, 0.034f,
        kSteel));
    mesh.Add(PistolGrip());

    // The rifle needs no mount: it is a child of the weapon bone, in whose space it is drawn. The
    // flash is a child of BulletPos and so sits at the same point.
    const int rifle = model.AddNode("AK47", weaponBone);
    model.AddMesh(rifle, mesh, {.name = "Rifle"});
    model.AddNode("MuzzleFlashEffect", model.AddNode("BulletPos", rifle, {{0, kBore, 0.64f}}));
}

Model GrenadeModel() {
    Mesh can = Cylinder({0, 0, -0.07f}, {0, 0, 0.07f}, 0.04f, 6, kPaleSteel);
    can.Add(Cylinder({0, 0, -0.02f}, {0, 0, 0.02f}, 0.043f, 6, kRed));
    can.Add(Cylinder({0, 0, 0.07f}, {0, 0, 0.105f}, 0.018f, 4, kDarkSteel));
    can.Add(Beam({0.015f, 0, 0.1f}, {0.055f, 0, -0.01f}, {0.008f, 0.02f}, kDarkSteel));
    Model model = ModelOf("Can", can);
    // This node carries no mesh.
    model.AddNode("烟雾弹");
    return model;
}

Model ShieldModel() {
    // The barrel rests in the notch at the top right, and the head shows over the rim.
    const Outline rim{{-0.25f, -0.5f}, {0.25f, -0.5f}, {0.33f, -0.4f}, {0.33f, 0.3f},  {0.17f, 0.34f},
                      {0.12f, 0.5f},   {-0.25f, 0.5f}, {-0.33f, 0.4f}, {-0.33f, -0.4f}};
    Mesh plate = Extrude(rim, 0.04f, kDarkSteel);
    plate.Add(
        Extrude(rim, 0.03f, Color::Hex(0x7C8794), 0.012f).Scale({0.88f, 0.92f, 1}).Move({-0.005f, -0.005f, 0.022f}));
    plate.Add(BoxBetween({-0.24f, 0.27f, 0.03f}, {0.08f, 0.4f, 0.046f}, kDarkSteel));
    // The glass is smaller than its frame by 0.02 at the left and right and stands 0.004 further
    // out, so a dark border shows round it.
    plate.Add(BoxBetween({-0.22f, 0.295f, 0.03f}, {0.06f, 0.375f, 0.05f}, Color::Hex(0x8FD8F0)));
    const Outline chevron{{-0.24f, 0.14f}, {0, 0}, {0.24f, 0.14f}, {0.24f, 0.03f}, {0, -0.11f}, {-0.24f, 0.03f}};
    plate.Add(Extrude(chevron, 0.008f, kRed).Move({0, 0.02f, 0.04f}));
    plate.Add(Extrude(chevron, 0.008f, kChalk).Move({0, -0.14f, 0.04f}));
    plate.Add(BoxBetween({-0.22f, -0.42f, 0.03f}, {0.22f, -0.36f, 0.046f}, kDarkSteel));

    Model model;
    model.AddMesh(AddMountedNode(model, "Shield", kShieldMount, {-0.2f, -0.36f, 0.35f}), plate);
    return model;
}

Model LauncherModel() {
    constexpr Vec3 kAxis{0.075f, 0.2f, 0};
    constexpr float kMouth = 0.4f;
    // What lies round the tube is drawn about the z axis and moved to kAxis in one go. The grip is
    // added only after that move, because it belongs at the origin, in the hand; the two struts
    // then join it to the tube.
    Mesh tube = Tube({{0.06f, -0.65f}, {0.06f, kMouth}}, kOlive);
    tube.Add(Tube({{0, -0.72f}, {0.115f, -0.85f}, {0.06f, -0.65f}}, kDarkSteel));
    tube.Add(Tube({{0.06f, -0.42f}, {0.078f, -0.4f}, {0.078f, -0.05f}, {0.06f, -0.03f}}, kWood));
    tube.Add(Tube({{0.06f, kMouth - 0.08f}, {0.075f, kMouth - 0.06f}, {0.075f, kMouth}, {0, kMouth}}, kDarkSteel));
    tube.Add(Warhead().Scale(1.15f).Move({0, 0, kMouth}));
    tube.Add(BoxBetween({-0.13f, 0.01f, 0.02f}, {-0.05f, 0.08f, 0.16f}, kDarkSteel));
    tube.Move(kAxis).Add(PistolGrip());
    for (const float z : {0.01f, 0.25f}) {
        tube.Add(Beam({0, 0.02f, z}, kAxis + kForward * z, {0.04f, 0.05f}, kDarkSteel, kForward));
    }

    Model model;
    model.AddMesh(AddMountedNode(model, "Launcher", kLauncherMount, Vec3(0)), tube);
    // The same kAxis and kMouth place both tube and node, so a change to either carries the shot
    // along: here it starts at z = 0.4 + 0.3 = 0.7.
    AddMountedNode(model, "BulletPos", kLauncherMount, kAxis + kForward * (kMouth + 0.3f));
    return model;
}

Model RocketModel() {
    Mesh rocket = Warhead().Add(Tube({{0, -0.4f}, {0.045f, -0.4f}, {0.04f, 0}}, kPaleSteel));
    // Each plate runs through the axis and sticks out on both sides, so two of them make four
    // fins.
    for (const float roll : {45.0f, 135.0f}) {
        rocket.Add(ExtrudeSide({{-0.42f, -0.15f}, {-0.32f, -0.13f}, {-0.2f, 0}, {-0.32f, 0.13f}, {-0.42f, 0.15f}},
                               0.012f, kRed)
                       .Rotate({0, 0, roll}));
    }
    // Cancels a scale of (0.2, 0.2, 2) on whatever carries the rocket. Its length of 0.72, from
    // -0.42 to 0.3, is stored as 0.36 and doubled again there; without this it would come out thin
    // and stretched.
    return ModelOf("Rocket", rocket.Scale(1.0f / Vec3(0.2f, 0.2f, 2)));
}

}  // namespace bake

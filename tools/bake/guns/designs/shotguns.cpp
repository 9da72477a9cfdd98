/*
 * Builds three pump-action guns by starting from one common `Shotgun` record and adding coloured
 * forms to its `body` and `action` meshes. `body` takes what stays still, while the pump and its
 * grooves go into `action`, so that they can move on their own. `magazine` is left empty. The
 * `muzzle` passed in has to match the front end of the foremost barrel part that is added
 * afterwards: 45, 62 and 56.
 */
#include "bake/guns/designs/designs.h"
#include "bake/guns/hands.h"
#include "bake/guns/parts.h"

namespace bake {
namespace {

// The default `magazineHold` at y = -5.5 suits a receiver whose underside is at -5.2; a deeper one
// has to lower it. Drawn back by a travel of 8, a pump that starts at z = 23 comes to 15, where
// two of the receivers end, so a longer travel would push it into them.
GunDesign Shotgun(float muzzle, const Transform& handOnPump) {
    return {.handling = Handling::PumpAction,
            .shotSound = "guns/shotgun_shot",
            .kick = 2.8f,
            .muzzle = muzzle,
            .support = handOnPump,
            .magazineHold = {0, -5.5f, 8},
            .actionTravel = 8};
}

/// Spare shells upright on the left of the receiver.
Mesh ShellCarrier(float z, float x, int count) {
    constexpr float kPitch = 2.8f;
    // The carrier reaches 1.6 past the centres of the first and last shell. With z = 1 and four
    // shells, they stand at 1, 3.8, 6.6 and 9.4, and the carrier runs from -0.6 to 11.
    Mesh carrier = Bar({z - 1.6f, z + kPitch * (count - 1) + 1.6f}, {-2.8f, -0.8f}, 2.6f, kPolymer);
    for (int i = 0; i < count; ++i) carrier.Add(ShotgunShell().Rotate({90, 0, 0}).Move({0, -1.2f, z + kPitch * i}));
    return carrier.Move({x, 0, 0});
}

}  // namespace

/// Short, tall and crimson, over a bundle of four magazine tubes.
GunDesign DesignM1216() {
    constexpr Color kCrimson = Color::Hex(0xA82E48);
    GunDesign gun = Shotgun(45, HoldFromBelow(28, -8.8f));
    // This receiver reaches down to -8.6 at z = 8, so the shared -5.5 would put the palm inside
    // it.
    gun.magazineHold.y = -8;
    gun.carryOffset = {0, 1, 1};
    // Slots get the width of the part they lie on, here the hull's 6.6: they are lifted just clear
    // of that width, and a smaller one would bury them. The two stacked tubes become four by
    // mirroring, and the block from 38 to 41 covers their front ends at 39.
    gun.body.Add(Slab({{-14, 3.6f}, {12, 3.6f}, {12, -8.6f}, {5, -8.6f}, {3.8f, -5}, {-14, -5}}, 6.2f, kGunmetal))
        .Add(ReceiverMarks(2, 6.2f))
        .Add(Hull({{11, {-2, 3.8f}, 6.6f}, {36, {-2, 3.8f}, 6.6f}, {41, {-2, 2}, 5}}, kCrimson))
        .Add(Slots({14, 33}, {-0.2f, 2}, 6.6f, 5, kHollow, 1.6f))
        .Add(Rail({-10, 34}, 3.7f))
        .Add(RearSight({-8, 4.5f}))
        .Add(FrontSight({33, 4.5f}, 3.2f))
        .AddPair(
            Tube({12, 39}, -3.7f, 1.55f, kChrome, 6).Add(Tube({12, 39}, -6.7f, 1.55f, kChrome, 6)).Move({1.5f, 0, 0}))
        .Add(Block({38, 41}, {-8.6f, -1.6f}, 6.4f, kPolymer))
        .Add(MuzzleBrake({40, 45}, 4.2f, kSteel))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(Slab({{-14, 3.4f}, {-31, 3.4f}, {-31, -10}, {-26, -10}, {-20, -5.4f}, {-14, -5}}, 5, kCrimson))
        .Add(Slots({-28, -18}, {-1.6f, 0.6f}, 5, 3, kHollow, 1.4f))
        .Add(ButtPad(-31, {-10.3f, 3.7f}));
    // The left hand holds at z = 28, the middle of this block, and 0.1 above its underside. Move
    // the two together.
    gun.action.Add(Block({23, 33}, {-8.9f, -2.4f}, 6.9f, kPolymer))
        .Add(Slots({24, 32}, {-7.4f, -3.8f}, 6.9f, 4, kCrimson));
    return gun;
}

/// A hunter's gun: a bright receiver, a long ribbed barrel over its tube, and a grooved wooden pump.
GunDesign DesignM870() {
    constexpr Color kWood = Color::Hex(0x94522A);
    GunDesign gun = Shotgun(62, HoldFromBelow(28, -6.2f));
    // The right hand closes round the wrist of a straight stock, so the fist sits further back and
    // leans far more than the default 18 degrees.
    gun.grip = {0, -5, -10};
    gun.gripRake = 46;
    gun.carryOffset = {0, 2, 0};
    // The rib's top is at 2.3 and the bead of radius 0.65 is centred at 2.8, which sinks it 0.15
    // into the rib so that no gap shows.
    gun.body.Add(Slab({{-7, -1}, {-3, 2.2f}, {15, 2.2f}, {15, -5.2f}, {-7, -5.2f}}, 5, kChrome.Shaded(0.9f)))
        .Add(Slots({5, 13}, {-1, 1}, 5, 1, kHollow))
        .Add(Slots({-4, 12}, {-3.8f, -3.2f}, 5, 3, kBrass))
        .Add(Barrel({15, 62}, 1.6f, kGunmetal))
        .Add(Bar({15, 61}, {1.4f, 2.3f}, 1.1f, kPolymer))
        .Add(TopSlots({16, 58}, 2.3f, 1.1f, 12, kSteel))
        .Add(Sphere(0.65f, 5, 3, kBrass).Move({0, 2.8f, 60}))
        .Add(Turned({{15, 1.4f}, {47, 1.4f}, {47.2f, 1.7f}, {50, 1.7f}}, -3.4f, kSteel))
        .Add(Bar({44, 46}, {-3.4f, 0}, 2.6f, kPolymer))
        .Add(Trigger(-5.2f, kGunmetal))
        // The wrist is slimmer than the butt and deep enough below, so that the right hand closes round it instead of
        // hanging its fingers in front of the wood.
        .Add(Hull({{-16.5f, {-9.3f, -2.7f}, 4.4f},
                   {-13, {-10.6f, -3.5f}, 3.6f},
                   {-10, {-7.6f, -2.1f}, 3.4f},
                   {-6.8f, {-5.3f, -0.85f}, 4.6f}},
                  kWood))
        .Add(Slab({{-16, -9}, {-36, -14.6f}, {-36, -3}, {-18, -2.2f}, {-16, -2.9f}}, 4.6f, kWood))
        .Add(ButtPad(-36, {-14.8f, -2.8f}));
    // The hull is 6.4 wide from z = 25 to 38 and narrows to 5 at its ends. The grooves stay
    // between 26 and 37, because beyond the wide part they would hang in the air.
    gun.action
        .Add(Hull({{23, {-5.6f, -1}, 5}, {25, {-6.3f, -0.6f}, 6.4f}, {38, {-6.3f, -0.6f}, 6.4f}, {40, {-5.6f, -1}, 5}},
                  kWood))
        .Add(Slots({26, 37}, {-4.7f, -2.2f}, 6.4f, 7, kWood.Shaded(0.45f)));
    return gun;
}

/// A navy riot gun with a pistol grip, a pierced heat shield and spare shells on its side.
GunDesign DesignM3s90() {
    constexpr Color kNavy = Color::Hex(0x35569C);
    GunDesign gun = Shotgun(56, HoldFromBelow(28, -6.4f));
    gun.carryOffset = {0, 1, 0};
    // The carrier is 2.6 wide, so x = -3.7 puts its inner side at -2.4, which is 0.2 inside the
    // receiver's side at -2.6.
    gun.body.Add(Slab({{-11, 0}, {-8, 2.8f}, {15, 2.8f}, {15, -5.2f}, {-11, -5.2f}}, 5.2f, kGunmetal))
        .Add(ReceiverMarks(5, 5.2f))
        .Add(ShellCarrier(1, -3.7f, 4))
        .Add(Rail({-2, 13}, 2.8f))
        .Add(HoodedSight({-5, 2.6f}, 3.8f))
        .Add(Tube({15, 51}, 0, 1.5f, kGunmetal))
        .Add(Block({15, 43}, {-0.8f, 2.5f}, 4.4f, kSteel))
        .Add(Slots({17, 41}, {0.3f, 1.6f}, 4.4f, 8, kHollow))
        .Add(TopSlots({17, 41}, 2.5f, 1.4f, 8, kHollow))
        .Add(Tube({15, 51}, -3.4f, 1.45f, kPolymer))
        .Add(Block({46, 48.5f}, {-5.2f, 1.9f}, 3.8f, kNavy))
        .Add(FrontSight({47.4f, 1.8f}, 3.4f))
        .Add(FlashHider({50, 56}, 2, kSteel))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(
            Slab({{-11, 0}, {-17, -0.6f}, {-20, 0.8f}, {-34, 0.6f}, {-34, -12}, {-29, -11.4f}, {-18, -5.6f}, {-11, -5}},
                 4.6f, kNavy))
        .Add(ButtPad(-34, {-12.3f, 0.9f}));
    // The slant carries the top of the last groove from 34 to 35.2, still short of 36, where the
    // hull starts to narrow.
    gun.action.Add(Hull({{23, {-6.8f, -0.6f}, 6.6f}, {36, {-6.2f, -0.6f}, 6.6f}, {41, {-5.2f, -1}, 5}}, kNavy))
        .Add(Slots({24.5f, 34}, {-4.6f, -2.2f}, 6.6f, 4, kNavy.Shaded(0.45f), 1.2f));
    return gun;
}

}  // namespace bake

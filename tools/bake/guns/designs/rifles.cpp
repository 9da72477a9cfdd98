/*
 * Builds six rifles, each as a body, a magazine and an action that are kept as separate meshes,
 * together with the points where the hands go. The receiver comes first in each body, and the
 * handguard, sights, barrel and stock are placed against it by shared coordinates. Shapes overlap
 * slightly where they meet, so a part that is moved or shortened can open a gap. Two of the rifles
 * share LowerReceiver, so a change there shows in both.
 */
#include "bake/guns/designs/designs.h"
#include "bake/guns/hands.h"
#include "bake/guns/parts.h"

namespace bake {
namespace {

/// The magazine well and trigger housing that the long service rifle and its carbine share.
Mesh LowerReceiver(Color color) {
    // The outline dips between z 4 and 12.4 to form the well, and both callers place their
    // magazine at z 8 inside it. The top at -2 reaches 0.2 into the receiver block above, whose
    // underside is at -2.2 in both rifles; raising that block would part them.
    return Slab({{-10, -2}, {12.4f, -2}, {12.4f, -7.5f}, {4, -8.3f}, {3.6f, -5}, {-8, -5}}, 4.6f, color);
}

}  // namespace

/// A long, plain service rifle: round ribbed handguard, carrying handle, tall front sight, solid stock.
GunDesign DesignAr15() {
    constexpr Color kOlive = Color::Hex(0x66763F);
    // The support hand is at z 24, where the handguard still has its full radius of 3.6. The
    // height of -3.2 lies a little inside that surface.
    GunDesign gun{.muzzle = 56,
                  .support = HoldFromBelow(24, -3.2f),
                  .magazineHold = {-1.6f, -13, 8.5f},
                  .actionHold = {-4.4f, 1.4f, 3}};
    // The handguard is straight up to z 26 and then tapers, so the slots end at 25.5. The two
    // rings are sized for the taper: at z 28 the guard's radius is about 3.48 and the ring's 3.6,
    // at z 33 about 3.19 and 3.3, so both stand out by roughly 0.1.
    gun.body.Add(Block({-10, 13}, {-2.2f, 2.8f}, 5, kGunmetal))
        .Add(LowerReceiver(kGunmetal.Shaded(0.85f)))
        .Add(ReceiverMarks(4, 5))
        .Add(Slab({{-9, 2.6f}, {-8.5f, 7.4f}, {9, 6.8f}, {12, 2.6f}, {9, 2.6f}, {7.6f, 5}, {-5, 5.2f}, {-5, 2.6f}},
                  2.6f, kGunmetal))
        .Add(RearSight({-6.5f, 7.2f}))
        .Add(Turned({{13, 3.7f}, {15, 3.2f}}, 0, kSteel))
        .Add(Turned({{15, 3.6f}, {26, 3.6f}, {38, 2.9f}}, 0, kOlive))
        .Add(Slots({16.5f, 25.5f}, {-0.9f, 0.9f}, 6.65f, 4, kOlive.Shaded(0.45f)))
        .Add(TopSlots({16.5f, 25.5f}, 3.33f, 1.2f, 4, kHollow))
        .Add(Tube({28, 29}, 0, 3.6f, kOlive.Shaded(0.6f)))
        .Add(Tube({33, 34}, 0, 3.3f, kOlive.Shaded(0.6f)))
        .Add(Tube({38, 39.2f}, 0, 2.7f, kSteel))
        .Add(Tube({39, 51}, 0, 1.15f, kGunmetal))
        .Add(Plate({{39, 1}, {40.4f, 1}, {43, 5}, {42, 5.4f}}, 1.2f, kPolymer))
        .Add(FrontSight({43.4f, 1}, 6.6f))
        .Add(FlashHider({50, 56}, 1.6f, kSteel))
        .Add(GripAndTrigger(-5, kOlive))
        .Add(Slab({{-10, 2.2f}, {-35, 2}, {-35, -10.5f}, {-30, -10}, {-10, -3.4f}}, 4.6f, kOlive))
        .Add(Slots({-31, -22}, {-3.4f, -2.2f}, 4.6f, 1, kOlive.Shaded(0.5f)))
        .Add(ButtPad(-35, {-10.8f, 2.3f}));
    // Its top at -5 lies above the well's lower edge, which slopes from -8.3 to -7.5, so the
    // magazine comes out of the well instead of hanging under it.
    gun.magazine = Magazine({8, -5}, {7, 14}, 5, 0, kSteel, kPolymer);
    gun.action = ChargingHandle(gun.actionHold, kSteel);
    return gun;
}

/// Red wood, a gas tube over the barrel and a deeply curved magazine.
GunDesign DesignAk47() {
    constexpr Color kWood = Color::Hex(0xB0582A);
    // `magazineWay` points down and forwards, about 17 degrees off straight down, to suit the
    // curved magazine. The other rifles here leave it at its default.
    GunDesign gun{.kick = 1.3f,
                  .muzzle = 55,
                  .support = HoldFromBelow(25, -3.4f),
                  .magazineHold = {-1.6f, -13, 11},
                  .magazineWay = {0, -0.95f, 0.3f},
                  .actionHold = {-4.6f, 1.2f, 11}};
    // Slots on the receiver use its width of 5, while the long one on the dust cover uses the
    // cover's 4.7. That slot runs from z 3 to 12.5 at heights 0.9 to 1.8, and `actionHold` at z 11
    // and height 1.2 puts the charging handle in its front end.
    gun.body.Add(Block({-11, 18}, {-5, 1.2f}, 5, kGunmetal))
        .Add(Hull({{-11, {0, 2}, 4}, {-8, {-0.5f, 3.8f}, 4.7f}, {13, {-0.5f, 3.8f}, 4.7f}}, kSteel.Shaded(0.85f)))
        .Add(TopSlots({-6, 4}, 3.8f, 2.2f, 3, kGunmetal))
        .Add(Slots({5, 12}, {-3.2f, -1.8f}, 5, 1, kPolymer))
        .Add(Slots({-8, 1}, {-2.6f, -1.9f}, 5, 4, kSteel))
        .Add(Slots({3, 12.5f}, {0.9f, 1.8f}, 4.7f, 1, kHollow))
        .Add(Slab({{12.5f, 0}, {12.5f, 4.2f}, {19, 4.8f}, {20, 0}}, 3.8f, kGunmetal))
        .Add(RearSight({13.5f, 4}))
        .Add(Hull({{18, {-4.8f, 1}, 5.6f}, {22, {-3.8f, 1}, 6.2f}, {34, {-3, 1}, 5.4f}}, kWood))
        .Add(Hull({{20, {1.3f, 4.8f}, 4.6f}, {32, {1.3f, 4.6f}, 4.4f}}, kWood.Shaded(1.1f)))
        .Add(Slots({23, 30}, {-0.6f, 0}, 6.1f, 2, kWood.Shaded(0.4f)))
        .Add(Block({32.5f, 34.5f}, {-3.2f, 4.8f}, 5, kGunmetal))
        .Add(Tube({34, 42}, 3, 1.2f, kSteel, 6))
        .Add(Plate({{40, -1}, {40, 4.2f}, {42, 4.2f}, {45, 0.5f}, {45, -1}}, 2.4f, kGunmetal))
        .Add(Tube({34, 52}, 0, 1.15f, kGunmetal))
        .Add(Tube({34, 50}, -2, 0.4f, kChrome, 4))
        .Add(HoodedSight({49.5f, 0.8f}, 6))
        .Add(FlashHider({51, 55}, 1.5f, kSteel))
        .Add(GripAndTrigger(-5, kWood))
        .Add(Slab({{-11, 0.8f}, {-17, -1}, {-20, -0.3f}, {-35, -1.6f}, {-35, -12.5f}, {-11, -4.8f}}, 4.4f, kWood))
        .Add(ButtPad(-35, {-12.7f, -1.4f}));
    // Starts at -3.5, which is 1.5 above the receiver's underside, so that the curved top stays
    // covered.
    gun.magazine = Magazine({8.5f, -3.5f}, {7, 23}, 4, 46, Color::Hex(0xD9822B), kPolymer);
    gun.action = ChargingHandle(gun.actionHold, kChrome);
    return gun;
}

/// A square sand-coloured rifle with one long rail and a boot-shaped stock.
GunDesign DesignScar() {
    constexpr Color kSand = Color::Hex(0xCDA560);
    constexpr Color kEarth = Color::Hex(0x93744A);
    GunDesign gun{.kick = 1.25f,
                  .muzzle = 52,
                  .support = HoldFromBelow(25, -4),
                  .magazineHold = {-1.6f, -13, 9},
                  .actionHold = {-5.2f, 2, 17}};
    // Fittings on a rail are set 0.8 above the height given to Rail: the rail is at 4 and the rear
    // sight at 4.8. The front sight stands ahead of the rail's end at z 34, on the bar that
    // reaches height 3.2, so it starts at 3 instead.
    gun.body.Add(Block({-11, 35}, {-2.6f, 4}, 5.8f, kSand))
        .Add(Slab({{-11, -2}, {14, -2}, {13.4f, -7.4f}, {4, -8}, {3.6f, -5}, {-9, -5}}, 4.9f, kEarth))
        .Add(ReceiverMarks(0, 5.8f))
        .Add(Slots({8, 20}, {1.6f, 2.4f}, 5.8f, 1, kHollow))
        .Add(Slots({22, 33}, {1.3f, 2.6f}, 5.8f, 3, kHollow, 0.8f))
        .Add(Bar({19, 34}, {-1.6f, 0.2f}, 6.8f, kPolymer))
        .Add(Slots({19.5f, 33.5f}, {-1.6f, 0.2f}, 6.8f, 6, kSteel))
        .Add(Block({15, 34}, {-4.2f, -2}, 4.6f, kPolymer))
        .Add(Rail({-10, 34}, 4))
        .Add(RearSight({-6, 4.8f}))
        .Add(HoodedSight({35.5f, 3}, 6.4f))
        .Add(Bar({35, 38}, {-1.4f, 3.2f}, 2.8f, kGunmetal))
        .Add(Tube({35, 46}, 0, 1.2f, kGunmetal))
        .Add(MuzzleBrake({45, 52}, 3.4f, kSteel))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(Slab({{-11, 3.4f}, {-32, 3}, {-32, -11}, {-27, -11}, {-24, -5}, {-11, -4.4f}}, 4.8f, kSand))
        .Add(Block({-27, -15}, {1, 5}, 5.4f, kEarth))
        .Add(Slots({-24, -15}, {-2.4f, -1.2f}, 4.8f, 3, kHollow))
        .Add(ButtPad(-32, {-11.3f, 3.3f}));
    gun.magazine = Magazine({8.8f, -5}, {8, 15}, 6, 0, kEarth, kPolymer);
    // Height 2 is the middle of the slot cut from 1.6 to 2.4, and z 17 lies within its length of 8
    // to 20, so the handle appears to run in it.
    gun.action = ChargingHandle(gun.actionHold, kPolymer);
    return gun;
}

/// A black and red carbine with every fitting: reflex sight, foregrip, lamp and suppressor.
GunDesign DesignM4a1() {
    constexpr Color kRed = Color::Hex(0xD8352C);
    // The hand goes round the foregrip at z 24, 6.1 below the handguard's underside at -3.4. A
    // change to either the grip or the guard has to be repeated here.
    GunDesign gun{.kick = 0.9f,
                  .muzzle = 55,
                  .support = HoldFromLeft({-1.7f, -9.5f, 24}),
                  .magazineHold = {-1.6f, -13, 9},
                  .actionHold = {-4.4f, 1.4f, 2}};
    // The handguard keeps one width, 6.2, from end to end, so its slots may run along nearly all
    // of it. The lamp is moved to x -4.2, clear of the guard's left side at -3.1. The suppressor
    // starts at z 39, one unit behind the barrel's end, and its front at 55 is the `muzzle`.
    gun.body.Add(Block({-10, 13}, {-2.2f, 3}, 5, kGunmetal))
        .Add(LowerReceiver(kPolymer))
        .Add(Slots({5.5f, 10}, {-6.6f, -3.2f}, 4.6f, 2, kRed, 1))
        .Add(ReceiverMarks(4, 5))
        .Add(Hull({{13, {-3.4f, 3}, 6.2f}, {35, {-3.4f, 3}, 6.2f}}, kRed))
        .Add(Slots({15, 32}, {-1, 0.8f}, 6.2f, 5, kHollow, 1.2f))
        .Add(Block({34, 36}, {-3.5f, 3.1f}, 6.3f, kPolymer))
        .Add(Rail({-9, 35}, 3))
        .Add(ReflexSight({4, 3.8f}, kPolymer))
        .Add(FrontSight({33, 3.8f}, 3.6f))
        .Add(Torch(kPolymer).Move({-4.2f, 0, 32}))
        .Add(Foregrip({24, -3.4f}, kPolymer))
        .Add(Tube({35, 40}, 0, 1.2f, kSteel, 6))
        .Add(Suppressor({39, 55}, 2.3f, kGunmetal, kRed))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(CarbineStock(-10, kRed));
    gun.magazine = Magazine({8, -5}, {7, 18}, 2, 22, kGunmetal, kRed);
    gun.action = ChargingHandle(gun.actionHold, kRed);
    return gun;
}

/// Slate blue, with a telescope built into a high bridge and a wedge of a handguard.
GunDesign DesignG36() {
    constexpr Color kSlate = Color::Hex(0x54708F);
    GunDesign gun{.muzzle = 58,
                  .support = HoldFromBelow(26, -3.8f),
                  .magazineHold = {-1.6f, -13, 9.5f},
                  .actionHold = {-3.6f, 4.2f, 15},
                  .carryOffset = {0, -1.5f, 0}};
    // The bridge is one outline that runs forwards along its top and back along its underside,
    // which leaves an opening over the receiver. The telescope's hull begins at height 6, below
    // the bridge's top at 8, so it is sunk into the bridge and does not balance on it.
    gun.body.Add(Slab({{-11, 3.2f}, {16, 3.2f}, {16, -5}, {13, -8}, {4.4f, -8}, {3.8f, -5}, {-11, -5}}, 5.4f, kSlate))
        .Add(ReceiverMarks(3, 5.4f))
        .Add(Hull({{16, {-4.8f, 3.2f}, 6.2f}, {36, {-3, 3}, 6}, {43, {-1.8f, 2.4f}, 4.4f}}, kPolymer.Shaded(1.25f)))
        .Add(Slots({18, 35}, {0, 1.2f}, 6.2f, 5, kHollow))
        .Add(Slab({{-10, 3}, {-9, 8}, {6, 8}, {20, 7}, {25, 3}, {21.5f, 3}, {18.5f, 5.6f}, {-2, 5.8f}, {-3, 3}}, 3,
                  kSlate))
        .Add(Hull({{-10, {6, 10}, 4}, {2, {6, 10.4f}, 4.4f}, {7, {6.4f, 9.4f}, 3.4f}}, kPolymer.Shaded(1.25f)))
        .Add(Disc(-10.05f, 8, 1.4f, kLens))
        .Add(Slots({-7, 0}, {7.6f, 8.6f}, 4.4f, 2, Color::Hex(0xFFC83D)))
        .Add(Tube({42, 53}, 0, 1.1f, kGunmetal))
        .Add(Tube({45, 47}, 0, 1.6f, kSteel, 6))
        .Add(FlashHider({52, 58}, 1.6f, kSteel))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(SkeletonStock(-11, 24, kSlate));
    gun.magazine = Magazine({8.8f, -5}, {7.4f, 18}, 3, 24, Color::Hex(0xB59B5C), kPolymer);
    // The hold's height of 4.2 lies in that opening, between the receiver's top at 3.2 and the
    // bridge's underside at about 5.6.
    gun.action = ChargingHandle(gun.actionHold, kSteel);
    return gun;
}

/// The short, snow-white sister of the G36, with a low rail bridge and twin drums.
GunDesign DesignG362() {
    constexpr Color kSnow = Color::Hex(0xD5DCE2);
    constexpr Color kIce = Color::Hex(0x2F9BE8);
    // `magazineHold` is at x -7, much further left than the -1.6 of the other rifles, because the
    // hand has to take the outside of the left drum.
    GunDesign gun{.muzzle = 41,
                  .support = HoldFromBelow(24, -4),
                  .magazineHold = {-7, -13, 8.5f},
                  .actionHold = {-3.8f, 4, 14},
                  .carryOffset = {0, -0.5f, 2}};
    // The muzzle is a cone that widens to 2.3, closed by a dark disc of radius 1.7 that leaves a
    // bright edge. The disc sits 0.05 ahead of the cone's end at 41 and must move with it and with
    // `muzzle`.
    gun.body.Add(Slab({{-11, 3.2f}, {15, 3.2f}, {15, -5}, {13, -7}, {4.4f, -7}, {3.8f, -5}, {-11, -5}}, 5.4f, kSnow))
        .Add(Slots({-9, -2}, {-3.8f, 2}, 5.4f, 2, kIce, 2.5f))
        .Add(Slots({5, 12}, {-0.4f, 1.4f}, 5.4f, 1, kHollow))
        .Add(Hull({{15, {-4.4f, 3.2f}, 6.4f}, {30, {-3.8f, 3.2f}, 6.4f}, {33, {-2.4f, 2.6f}, 5}}, kSnow))
        .Add(Slots({17, 28}, {-1.4f, 1.2f}, 6.4f, 3, kIce, 1.6f))
        .Add(Plate({{-10, 3}, {-9, 6}, {26, 6}, {29, 3}, {25, 3}, {24, 4.9f}, {-4, 4.9f}, {-5, 3}}, 2.4f, kGunmetal))
        .Add(Rail({-8, 25}, 5.8f))
        .Add(RearSight({-6, 6.6f}))
        .Add(HoodedSight({24, 6.4f}, 3.8f))
        .Add(Tube({32, 37}, 0, 1.2f, kGunmetal, 6))
        .Add(Turned({{35, 1.4f}, {41, 2.3f}}, 0, kGunmetal))
        .Add(Disc(41.05f, 0, 1.7f, kHollow).Flip())
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(SkeletonStock(-11, 19, kSnow));
    // The drums have a radius of 4.6 and are set 4.6 from the middle, so they touch at x 0 and
    // span 18.4 in all. The blue band is 18 wide to show on both outer rims, so it has to change
    // with the radius. The bar fills the space between the drums and carries them up to the
    // receiver.
    gun.magazine.Add(Bar({5.2f, 12}, {-14, -5}, 3.2f, kPolymer))
        .AddPair(Tube({5, 12}, -13, 4.6f, kGunmetal, 10).Add(Disc(4.9f, -13, 2.6f, kIce)).Move({4.6f, 0, 0}))
        .Add(Slots({6.5f, 10.5f}, {-14.2f, -11.8f}, 18, 1, kIce));
    gun.action = ChargingHandle(gun.actionHold, kIce);
    return gun;
}

}  // namespace bake

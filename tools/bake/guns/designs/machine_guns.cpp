/*
 * Builds two machine guns from simple coloured shapes. Each function first fills in the numbers
 * for sound, kick and hand positions, then adds shapes to three separate meshes: body, magazine
 * and action. Holds are given as x, y, z, with the left at negative x and z running towards the
 * muzzle, while side outlines list z and then height. Nothing ties the holds to the shapes except
 * matching numbers, apart from the charging handle, which is built from `actionHold`.
 */
#include "bake/guns/designs/designs.h"
#include "bake/guns/hands.h"
#include "bake/guns/parts.h"

namespace bake {

/// Long and round: a pierced barrel jacket, a cone at the muzzle, a drum on the left and a fishtail stock.
GunDesign DesignMg34() {
    constexpr Color kBlued = Color::Hex(0x56647A);
    constexpr Color kWalnut = Color::Hex(0x75432A);
    constexpr Color kDrumPaint = Color::Hex(0x4E5552);
    // Designated initializers must keep the order in which GunDesign declares its fields. `muzzle`
    // repeats the z where the cone in the body ends, so the two change together.
    GunDesign gun{.shotSound = "guns/machine_gun_shot",
                  .kick = 1.2f,
                  .muzzle = 66,
                  .support = HoldFromBelow(31, -2.6f),
                  .magazineHold = {-9, -3, 4},
                  .magazineWay = {-0.6f, -0.8f, 0},
                  .actionHold = {-5, -0.6f, -4},
                  .carryOffset = {0.8f, -1.2f, 0}};
    // The side slots' width of 5.18 is twice the 2.59 of the top slots, so both rows lie equally
    // far from the axis, just inside the jacket's radius of 2.8. A new radius needs new values for
    // both. The dark disc at 66.05 stands 0.05 ahead of the cone's end so that the two faces do
    // not coincide.
    gun.body.Add(Turned({{-17, 2.6f}, {-14, 3.3f}, {17, 3.3f}, {20, 2.8f}, {57, 2.8f}}, 0, kBlued))
        .Add(Slab({{-9, 2}, {-8, 4.6f}, {5, 4.6f}, {7, 5.4f}, {15, 5.4f}, {16, 2}}, 5.2f, kGunmetal))
        .Add(TopSlots({-6, 4}, 4.6f, 2.4f, 3, kPolymer))
        .Add(Bar({-9, 5}, {-5, -2}, 4, kGunmetal))
        .Add(Slots({22, 55}, {-0.8f, 0.8f}, 5.18f, 9, kHollow))
        .Add(TopSlots({24, 53}, 2.59f, 1.5f, 8, kHollow))
        .Add(Tube({18, 20.5f}, 0, 3.3f, kSteel))
        .Add(Turned({{56, 3}, {59, 3}, {60.5f, 1.4f}, {66, 2.6f}}, 0, kSteel))
        .Add(Disc(66.05f, 0, 2, kHollow).Flip())
        .Add(RearSight({19, 3.2f}))
        .Add(FrontSight({55, 2.6f}, 4))
        .Add(Bipod({49, -2.6f}, 18))
        .Add(GripAndTrigger(-5, kWalnut))
        .Add(
            Slab({{-17, 2.4f}, {-28, 1}, {-37, 3}, {-35.5f, -4}, {-38, -11}, {-33, -10.5f}, {-27, -4.6f}, {-17, -2.8f}},
                 4.6f, kWalnut));
    // The drum hangs on the left with its round face outwards, so that from behind the gun it shows its rim and
    // leaves the left hand in sight under the jacket.
    gun.magazine
        .Add(Turned({{-2.8f, 4.3f}, {-2, 5}, {2, 5}, {2.8f, 4.3f}}, 0, kDrumPaint, 10)
                 .Add(Disc(-2.85f, 0, 3, kDrumPaint.Shaded(0.7f)))
                 .Add(Disc(-2.9f, 0, 1.1f, kSteel))
                 .Rotate({0, 90, 0})
                 .Move({-5.5f, -2.5f, 4}))
        .Add(AmmunitionBelt({{-4.4f, 2.6f}, {-3.1f, 3.3f}}, 4));
    // Built at the hold itself, so moving `actionHold` moves the handle with it.
    gun.action = ChargingHandle(gun.actionHold, kChrome);
    return gun;
}

/// Bulky and square: a belt rising from a box, a carrying handle, a heat shield and a bipod.
GunDesign DesignM249() {
    constexpr Color kBoxPlastic = Color::Hex(0x3A3F3A);
    constexpr Color kKhaki = Color::Hex(0xA8966A);
    // The support height follows the sloping handguard: its underside rises from -6.4 at z 19 to
    // -5.4 at z 36, which is about -5.6 at z 32.
    GunDesign gun{.shotSound = "guns/machine_gun_shot",
                  .kick = 1.1f,
                  .muzzle = 60,
                  .support = HoldFromBelow(32, -5.6f),
                  .magazineHold = {-7.5f, -10.5f, 10},
                  .magazineWay = {-0.45f, -0.89f, 0},
                  .actionHold = {-5.6f, -1, 1},
                  .carryOffset = {0.5f, -0.5f, 2}};
    // The carrying handle is two parts that must meet: the beam ends at x 3.4 and height 8.4, and
    // the tube at height 8.6 is moved by the same 3.4. Slots repeat the width of the part they
    // mark, such as 6.6 on the receiver, and would sink in or float if only one changed.
    gun.body.Add(Block({-13, 19}, {-5, 2.4f}, 6.6f, kGunmetal))
        .Add(
            Slab({{-12, 2.2f}, {-11, 4.6f}, {3, 4.6f}, {5, 5.6f}, {15, 5.6f}, {17, 2.2f}}, 6.8f, kPolymer.Shaded(1.2f)))
        .Add(Slots({-10, 2}, {-1.4f, -0.5f}, 6.6f, 1, kHollow))
        .Add(Slots({-10, 2}, {-3.4f, -2.6f}, 6.6f, 5, kSteel))
        .Add(Rail({-7, 3}, 4.6f))
        .Add(RearSight({-9.5f, 4.6f}))
        .Add(Hull({{19, {-6.4f, -0.4f}, 6.6f}, {36, {-5.4f, -0.4f}, 6.2f}}, kKhaki))
        .Add(Slots({21, 34}, {-4, -2}, 6.56f, 5, kKhaki.Shaded(0.5f)))
        .Add(Block({20, 40}, {0.4f, 3.6f}, 4.8f, kKhaki))
        .Add(Slots({22, 38}, {1.3f, 2.6f}, 4.8f, 5, kHollow))
        .Add(TopSlots({24, 38}, 3.6f, 1.6f, 4, kHollow))
        .Add(Beam({1, 3, 20}, {3.4f, 8.4f, 19}, {1, 1.4f}, kSteel, kForward))
        .Add(Tube({9, 20}, 8.6f, 1.3f, kPolymer, 6).Move({3.4f, 0, 0}))
        .Add(Tube({19, 55}, 0, 1.35f, kGunmetal))
        .Add(Tube({35, 46}, -3.2f, 1.1f, kSteel, 6))
        .Add(HoodedSight({45, 1}, 6))
        .Add(FlashHider({54, 60}, 1.9f, kSteel))
        .Add(Bipod({42, -3.6f}, 16))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(Slab({{-13, 2}, {-22, 0.6f}, {-25, 2.2f}, {-35, 2.2f}, {-35, -11}, {-30, -10.5f}, {-24, -5}, {-13, -4.6f}},
                  4.8f, kKhaki))
        .Add(ButtPad(-35, {-11.3f, 2.5f}));
    // The box and its stripe are both 11 wide and must be moved by the same -1.5, which puts the
    // box between x -7 and 4. The belt's points are x and height: it leaves just above the box's
    // top at -5.2, climbs the left side and ends at x -3.6, beside the feed cover, whose half
    // width is 3.4.
    gun.magazine.Add(Block({5, 14.5f}, {-15.5f, -5.2f}, 11, kBoxPlastic).Move({-1.5f, 0, 0}))
        .Add(Slots({7, 12.5f}, {-10.6f, -9.4f}, 11, 1, Color::Hex(0xFFD24A)).Move({-1.5f, 0, 0}))
        .Add(AmmunitionBelt({{-6, -4.8f}, {-6.5f, -3}, {-6.5f, -1.2f}, {-6.1f, 0.6f}, {-5.1f, 2}, {-3.6f, 2.8f}},
                            10.5f));
    gun.action = ChargingHandle(gun.actionHold, kChrome);
    return gun;
}

}  // namespace bake

/*
 * Builds two bolt-action rifles that share one `Bolt` and differ in the colour of its knob. The
 * knob's place is a single constant, used by the mesh and by each rifle's `actionHold`, so that
 * the hand meets the knob. Each function first fills in the handling data, then adds the still
 * parts to `body`, and sets `magazine` and `action` last as separate meshes.
 */
#include "bake/guns/designs/designs.h"
#include "bake/guns/hands.h"
#include "bake/guns/parts.h"

namespace bake {
namespace {

// To the right of the bore and a little below it. A change here moves the handle, the knob and the
// hand's hold on both rifles.
constexpr Vec3 kBoltKnob{5.6f, -2, -4};

// Both receivers start at z = -4. The thinner part of the bolt runs inside them up to z = 6, and
// the thicker tail shows behind. Drawn back by the default travel of 7, the front end comes to -1
// and is still covered; a travel above 10 would bare it.
Mesh Bolt(Color knob) {
    // The handle starts on the axis, inside the bolt's radius of 1.2, so its inner end is hidden.
    return Turned({{-9.5f, 0.9f}, {-8, 1.5f}, {-5.5f, 1.5f}, {-5, 1.2f}, {6, 1.2f}}, 0, kChrome, 6)
        .Add(Cylinder({0, 0, kBoltKnob.z}, kBoltKnob, 0.5f, 5, kChrome))
        .Add(Sphere(1.4f, 6, 3, knob).Move(kBoltKnob));
}

}  // namespace

/// Wood from butt to muzzle, held by steel bands, under a slim brass-ringed telescope.
GunDesign DesignKar98k() {
    constexpr Color kWood = Color::Hex(0xA9743C);
    // The fist goes to the wrist of the stock: at z = -12 the wood spans y from -9.6 to -3.1, and
    // the grip's -6.2 is near its middle. The left palm follows the fore-end, whose underside
    // rises from -4.8 at z = 13 to -3.6 at z = 34 and is therefore at about -4.17 at z = 24.
    GunDesign gun{.handling = Handling::BoltAction,
                  .shotSound = "guns/sniper_shot",
                  .kick = 2.6f,
                  .muzzle = 68,
                  .grip = {0, -6.2f, -11},
                  .gripRake = 42,
                  .support = HoldFromBelow(24, -4.2f),
                  .magazineHold = {-1.6f, -10, 8},
                  .actionHold = kBoltKnob,
                  .carryOffset = {0.8f, -1.2f, -2}};
    // The stock is slimmer at its wrist, where the right hand closes round it: as thick as the butt there, it would
    // swallow the fingers and leave only their bare tips showing.
    gun.body.Add(Slab({{-5, -0.7f}, {14, -0.4f}, {14, -4.8f}, {-4, -5.4f}, {-5, -5.7f}}, 4.8f, kWood))
        .Add(Hull({{-17.5f, {-9.2f, -2.4f}, 4.6f},
                   {-15, {-8.8f, -3.3f}, 3.6f},
                   {-12, {-9.6f, -3.1f}, 3.3f},
                   {-9, {-7.2f, -2}, 3.4f},
                   {-4.5f, {-5.6f, -0.55f}, 4.6f}},
                  kWood))
        .Add(Slab({{-17, -9.1f}, {-36, -14}, {-36, -2.6f}, {-18, -2.2f}, {-17, -2.5f}}, 4.8f, kWood))
        .Add(Hull({{13, {-4.8f, 0.4f}, 5.4f}, {34, {-3.6f, 0.4f}, 5}, {56, {-2.8f, 0.4f}, 3.8f}}, kWood))
        .Add(Hull({{22, {-0.4f, 2.2f}, 3.8f}, {43, {-0.4f, 2}, 3.4f}}, kWood.Shaded(1.12f)))
        .Add(Slots({14, 24}, {-2.2f, -1.4f}, 5.36f, 1, kWood.Shaded(0.5f)))
        .Add(Slots({-27, -24}, {-7.5f, -5}, 4.8f, 1, kSteel))
        .Add(Block({-37, -35.8f}, {-14.2f, -2.4f}, 4.9f, kSteel))
        .Add(Turned({{-4, 2}, {13, 2}, {15, 1.5f}, {22, 1.4f}}, 0, kGunmetal))
        .Add(Block({41, 43.4f}, {-3.6f, 2.3f}, 4.9f, kSteel))
        .Add(Block({53, 56.5f}, {-3.1f, 1.6f}, 4.3f, kSteel))
        .Add(Barrel({42, 68}, 1.1f, kGunmetal))
        .Add(Tube({56, 63}, -2, 0.45f, kChrome, 4))
        .Add(HoodedSight({65, 0.9f}, 4.2f))
        .Add(Scope({-7, 19}, 5.4f, 2.3f, 1, kPolymer.Shaded(1.2f), kBrass))
        .Add(Trigger(-5.2f, kGunmetal));
    gun.magazine = Magazine({8.2f, -3}, {7.4f, 6}, 3, 0, kGunmetal, kSteel);
    gun.action = Bolt(kChrome);
    return gun;
}

/// A green thumb-hole stock, a very large telescope, a long fluted barrel with a brake, and a bipod.
GunDesign DesignAwm() {
    constexpr Color kGreen = Color::Hex(0x4F8A4C);
    // `grip` and `gripRake` keep their defaults, which suit a pistol grip. The palm at y = -5 is
    // pressed about 0.13 into the fore-end, whose sloping underside is at -5.13 at z = 24.
    GunDesign gun{.handling = Handling::BoltAction,
                  .shotSound = "guns/sniper_shot",
                  .kick = 3,
                  .muzzle = 74,
                  .support = HoldFromBelow(24, -5),
                  .magazineHold = {-1.6f, -11, 9},
                  .actionHold = kBoltKnob,
                  .carryOffset = {0, -1, 0}};
    // The flutes are two flat marks, from 39 to 47.8 and from 54.2 to 63, on a barrel that tapers.
    // Their width of 2.7 has to clear the thicker rear end, about 2.64 across the flats at z = 39.
    // The barrel runs on to 67, 1 into the brake, so that no gap shows, and the brake's front end
    // at 74 is the `muzzle`.
    gun.body
        .Add(Slab({{-12, -0.6f},
                   {36, -0.6f},
                   {37, -3},
                   {34, -4.8f},
                   {16, -5.4f},
                   {14, -6.4f},
                   {4, -6.4f},
                   {3, -5},
                   {-12, -5}},
                  6, kGreen))
        .Add(Slots({19, 33}, {-3.4f, -2.2f}, 6, 4, kHollow, 0.8f))
        .Add(Slots({-6, 12}, {-3.2f, -2.4f}, 6, 1, kGreen.Shaded(0.6f)))
        .Add(Slab({{-11, -0.6f},
                   {-36, -0.6f},
                   {-36, -13},
                   {-28, -13},
                   {-24, -11},
                   {-17, -15.6f},
                   {-9, -15.6f},
                   {-9, -13},
                   {-15, -11},
                   {-16, -6.4f},
                   {-11, -4.6f}},
                  4.6f, kGreen))
        .Add(Block({-31, -18}, {-0.8f, 2}, 4.4f, kPolymer))
        .Add(ButtPad(-36, {-13.3f, 0}))
        .Add(GripAndTrigger(-5, kGreen))
        .Add(Block({-4, 16}, {-1.5f, 2.2f}, 4.2f, kGunmetal))
        .Add(Turned({{16, 1.9f}, {24, 1.5f}, {67, 1.3f}}, 0, kSteel))
        .Add(Slots({39, 63}, {-0.3f, 0.3f}, 2.7f, 2, kPolymer))
        .Add(MuzzleBrake({66, 74}, 4.2f, kPolymer.Shaded(1.2f)))
        .Add(Scope({-9, 25}, 6.4f, 3.4f, 2, kPolymer.Shaded(1.2f), Color::Hex(0xF07818)))
        .Add(Bipod({35, -4.2f}, 17));
    gun.magazine = Magazine({9, -4}, {8.6f, 8.5f}, 4, 0, kGunmetal, kPolymer);
    // The colour applies to the knob alone; the bolt and its handle stay chrome.
    gun.action = Bolt(kPolymer);
    return gun;
}

}  // namespace bake

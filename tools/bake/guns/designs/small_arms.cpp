/*
 * Builds two pistols and two submachine guns as meshes, together with the points where hands take
 * hold. The pistols start from `Pistol` and share a frame, grip panels and sights, so that grip,
 * magazine and holds agree; the other two fill in a `GunDesign` themselves and keep its default
 * handling. What moves with the slide or charging handle belongs in `action`, on the pistols the
 * sights too, while barrels stay in `body`.
 */
#include "bake/guns/designs/designs.h"
#include "bake/guns/hands.h"
#include "bake/guns/parts.h"

namespace bake {
namespace {

/// What both pistols have in common: how they are held, and a magazine inside the grip.
GunDesign Pistol(float muzzle, Color magazineFoot) {
    // One angle sets the lean of the magazine, the lean of the fist and the way the magazine comes
    // out, so that it slides along the grip. Straight down, turned by 15 degrees, is about (0,
    // -0.97, -0.26): down and a little back.
    constexpr float kRake = 15;
    return {.handling = Handling::Pistol,
            .shotSound = "guns/pistol_shot",
            .kick = 1.2f,
            .magazine = Magazine({-4.2f, -4}, {3.8f, 11.6f}, -kRake, 0, kSteel, magazineFoot).Scale({0.9f, 1, 1}),
            .muzzle = muzzle,
            .grip = {0, -8.6f, -5.4f},
            .gripRake = kRake,
            .support = {{-1.2f, -11.5f, -3.5f}, FromEuler({-28, 0, -32})},
            .magazineHold = {-1.5f, -16, -7},
            .magazineWay = FromEuler({kRake, 0, 0}) * -kUp,
            .actionHold = {-2, 1, -5},
            .actionTravel = 4};
}

// `front` moves just the two points at the muzzle end. The grip is fixed, so the panels, the
// magazine and the hand fit whatever the length. `front` must lie ahead of -1.4, where the
// underside meets the grip, or the outline would fold over itself.
Mesh PistolFrame(float front, Color color) {
    return Slab({{-10, -1.2f},
                 {front, -1.2f},
                 {front, -3.4f},
                 {-1.4f, -3.8f},
                 {-4.4f, -14.2f},
                 {-10, -13.2f},
                 {-7.4f, -3.6f}},
                3.6f, color)
        .Add(Trigger(-3.4f, color));
}

// At 4.2 wide against the frame's 3.6, the panels stand 0.3 proud on either side. Their outline
// has to stay within the grip that `PistolFrame` draws.
Mesh GripPanels(Color color) {
    return Slab({{-7, -4.4f}, {-2.4f, -4.6f}, {-4.8f, -13.2f}, {-9.2f, -12.4f}}, 4.2f, color);
}

/// Three glowing dots on a slide whose top is at `y`.
Mesh PistolSights(Range z, float y) {
    // `z` runs from the back of the rear sight to the front of the front one. The rear posts are
    // 0.8 wide and centred 0.75 to each side, which leaves a gap of 0.7 for the front post of 0.6.
    // The dots sit 0.05 behind the faces they mark, since surfaces in the same place would
    // flicker. The front post reaches 0.6 below `y`, so it still meets a slide that is slightly
    // lower at the nose.
    return Bar({z.to - 1.4f, z.to}, {y - 0.6f, y + 0.9f}, 0.6f, kPolymer)
        .Add(Disc(z.to - 1.45f, y + 0.55f, 0.28f, kSightGlow))
        .AddPair(Bar({z.from, z.from + 1.2f}, {y - 0.2f, y + 0.9f}, 0.8f, kPolymer)
                     .Add(Disc(z.from - 0.05f, y + 0.5f, 0.24f, kSightGlow))
                     .Move({0.75f, 0, 0}));
}

}  // namespace

/// A bright, open-topped slide over a dark barrel, with a hammer and wooden grips.
GunDesign DesignM9() {
    GunDesign gun = Pistol(15, kPolymer);
    gun.body.Add(PistolFrame(10, kGunmetal))
        .Add(GripPanels(Color::Hex(0x8E4E28)))
        .Add(Barrel({0, 15}, 1.05f, kPolymer).Move({0, 0.3f, 0}))
        .Add(Plate({{-8.4f, -1}, {-8.4f, 0.6f}, {-10, 1.8f}, {-10.4f, 0.8f}}, 0.9f, kPolymer))
        .Add(Slots({-3, 3}, {-2.8f, -2}, 3.6f, 2, kSteel));
    // The slide has a tall rear up to z = 1.5, a middle that is just 0.3 high and a nose from z =
    // 11.4. The space above the middle is the open top: the barrel's axis is raised to 0.3, so its
    // upper half shows there.
    gun.action
        .Add(Hull({{-8.6f, {-1.3f, 1.2f}, 3.2f}, {-7.6f, {-1.5f, 1.8f}, 3.5f}, {1.5f, {-1.5f, 1.8f}, 3.5f}}, kChrome))
        .Add(Block({1, 13}, {-1.5f, 0.3f}, 3.4f, kChrome))
        .Add(Hull({{11.4f, {-2.6f, 1.7f}, 3.4f}, {13.8f, {-2.2f, 1.7f}, 3.2f}}, kChrome))
        .Add(Slots({-6, -2}, {-0.7f, 0.9f}, 3.5f, 5, kGunmetal, 0.4f))
        .Add(Bar({-7.4f, -6.2f}, {0, 0.7f}, 4.3f, kPolymer))
        .Add(PistolSights({-7.4f, 13.4f}, 1.8f));
    return gun;
}

/// A square black and gold slide with a compensator, on a sand frame with a lamp.
GunDesign DesignXdm() {
    constexpr Color kGold = Color::Hex(0xF0B83A);
    GunDesign gun = Pistol(16, kGold);
    gun.shotSound = "guns/magnum_shot";
    gun.kick = 1.5f;
    // The compensator starts at z = 12, where the slide ends, and is part of the body, so it stays
    // in place when the slide moves. Its front end at 16 is the `muzzle`.
    gun.body.Add(PistolFrame(11.5f, Color::Hex(0xB39868)))
        .Add(GripPanels(kPolymer))
        .Add(Tube({0, 12}, 0, 1, kGold, 6))
        .Add(MuzzleBrake({12, 16}, 3.9f, kGold))
        .Add(TopSlots({12.8f, 15.2f}, 1.64f, 1.6f, 2, kHollow))
        .Add(Torch(kPolymer).Scale(0.85f).Move({0, -4.6f, 8.4f}));
    // Marks on the sides use the slide's width of 3.8, those on top its height of 2. The disc lies
    // at -8.85 because the slide's rear face is at -8.8.
    gun.action.Add(Block({-8.8f, 12}, {-1.4f, 2}, 3.8f, kGunmetal.Shaded(0.9f)))
        .Add(Slots({-7.8f, -3.6f}, {-0.7f, 1.3f}, 3.8f, 4, kGold, 0.7f))
        .Add(Slots({5, 10}, {-0.2f, 1.2f}, 3.8f, 3, kGold, 0.7f))
        .Add(TopSlots({-1.5f, 2.5f}, 2, 2, 1, kGold))
        .Add(TopSlots({4.5f, 9.5f}, 2, 1.2f, 3, kHollow))
        .Add(Disc(-8.85f, 0.2f, 0.6f, kGold))
        .Add(PistolSights({-8.2f, 11.4f}, 2));
    return gun;
}

/// A stamped box with the magazine in its grip, a wire stock and a fat, wrapped suppressor.
GunDesign DesignM10() {
    constexpr Color kViolet = Color::Hex(0x7A58B8);
    // The grip leans by just 4 degrees, so the magazine can keep the default way out, straight
    // down.
    GunDesign gun{.shotSound = "guns/smg_shot",
                  .kick = 0.7f,
                  .muzzle = 37,
                  .grip = {0, -9.5f, -5},
                  .gripRake = 4,
                  .support = HoldFromBelow(21, -2.8f),
                  .magazineHold = {-1.6f, -18.5f, -5},
                  .actionHold = {-1.5f, 5, 6},
                  .carryOffset = {-1.5f, 1.5f, -2}};
    // The slot on top runs from -6 to 8 and gives the knob room: from z = 6, the default travel of
    // 7 brings it back to -1. Eight sides of radius 3 measure 2 * 3 * cos(22.5) = 5.54 across the
    // flats, which is why the stripes on the wrap are 5.55 wide; at 6 they would float beside it.
    gun.body.Add(Block({-15, 11}, {-1.6f, 3.4f}, 5.4f, kSteel))
        .Add(Bar({-15.2f, 10}, {-4.6f, -0.6f}, 5.6f, kViolet))
        .Add(Slots({-13, 8}, {-3, -2.2f}, 5.6f, 6, kViolet.Shaded(0.5f)))
        .Add(Slots({-3, 5}, {0.4f, 2.2f}, 5.4f, 1, kHollow))
        .Add(TopSlots({-6, 8}, 3.4f, 0.9f, 1, kHollow))
        .Add(RearSight({-13, 3.4f}))
        .Add(FrontSight({9.4f, 3.2f}, 3))
        .Add(Slab({{-2.4f, -4}, {-2.4f, -15}, {-8.6f, -15}, {-9.2f, -10}, {-7.8f, -4}}, 4.2f, kPolymer))
        .Add(Trigger(-4.6f, kGunmetal))
        .Add(Tube({11, 14}, 0, 1.3f, kChrome, 6))
        .Add(Suppressor({13, 37}, 2.5f, kGunmetal, kViolet))
        .Add(Tube({15, 27}, 0, 3, kPolymer))
        .Add(Slots({16, 26}, {-1, 1}, 5.55f, 5, kSteel, 1))
        .AddPair(Beam({2, -3, -15}, {2, -3, -28}, {0.8f, 0.8f}, kChrome))
        .Add(Plate({{-27, -2}, {-29, -2}, {-30, -11}, {-28.4f, -11}}, 5, kPolymer));
    gun.magazine = Magazine({-5.2f, -8}, {4.2f, 20}, 0, 0, kSteel, kViolet);
    // `actionHold` has the same z and lies just under the knob's top at 5.4, so change the two
    // together.
    gun.action = Cone({0, 3, 6}, {0, 5.4f, 6}, 0.8f, 1.3f, 6, kChrome);
    return gun;
}

/// Deep, slab-sided and stubby, black and yellow, with a thin curved magazine.
GunDesign DesignUmp9() {
    constexpr Color kYellow = Color::Hex(0xF2C030);
    // From z = 20, the default travel of 7 takes the charging hand back to 13, within the side
    // slot from 10 to 23.
    GunDesign gun{.shotSound = "guns/smg_shot",
                  .kick = 0.7f,
                  .muzzle = 36,
                  .support = HoldFromBelow(21, -4.4f),
                  .magazineHold = {-1.6f, -15, 10},
                  .actionHold = {-5, 2.8f, 20},
                  .carryOffset = {-0.5f, 0.5f, 0}};
    // The stripes lean by 2.4, so the top of the last one ends at 1.4 instead of -1, still clear
    // of the port that starts at 3. The panels on the fore-end are 6.6 wide, and the grooves on
    // them follow that width, not the body's 5.6.
    gun.body
        .Add(Slab({{-12, 4.4f}, {27, 4.4f}, {29, 2}, {29, -3}, {27, -4.4f}, {13, -4.4f}, {12, -2}, {-12, -2}}, 5.6f,
                  kYellow))
        .Add(Slab({{-12, -1.6f}, {12.6f, -1.6f}, {12, -8.6f}, {5.6f, -9}, {4, -5}, {-10, -5}}, 5, kPolymer))
        .Add(Slots({10, 23}, {2.3f, 3.2f}, 5.6f, 1, kHollow))
        .Add(Slots({-10, -1}, {-0.8f, 3.2f}, 5.6f, 3, kPolymer, 2.4f))
        .Add(Slots({3, 9}, {-0.6f, 1.2f}, 5.6f, 1, kHollow))
        .Add(Bar({15, 27}, {-1.6f, 0.6f}, 6.6f, kPolymer))
        .Add(Slots({15.5f, 26.5f}, {-1.6f, 0.6f}, 6.6f, 5, kSteel))
        .Add(Rail({-6, 18}, 4.4f))
        .Add(RearSight({-9.5f, 4.4f}))
        .Add(HoodedSight({25.5f, 4.2f}, 4.2f))
        .Add(Barrel({28, 36}, 1.3f, kGunmetal))
        .Add(Tube({33, 34.5f}, 0, 1.7f, kSteel))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(SkeletonStock(-12, 21, kGunmetal).Move({0, 1, 0}));
    gun.magazine = Magazine({8.6f, -5}, {4.4f, 21}, 4, 28, kGunmetal, kYellow);
    // Built from the hold itself, so that knob and hand cannot drift apart; `actionHold` must be
    // set before this.
    gun.action = ChargingHandle(gun.actionHold, kPolymer);
    return gun;
}

}  // namespace bake

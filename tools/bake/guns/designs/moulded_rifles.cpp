/*
 * Builds three rifles whose bodies are mainly hulls, lofted through cross-sections that each give
 * a z, a range of heights and a width. Details are laid on afterwards by repeating the hull's size
 * at that place, so reshaping a hull means checking the slots, lenses and hand positions along it.
 * Magazine, body and action stay separate meshes, and `muzzle` matches the front end of the flash
 * hider in each design.
 */
#include "bake/guns/designs/designs.h"
#include "bake/guns/hands.h"
#include "bake/guns/parts.h"

namespace bake {

/// Green and slender: magazine behind the grip, a telescope for a handle, a bare barrel with a foregrip.
GunDesign DesignAug() {
    constexpr Color kGreen = Color::Hex(0x7C9A54);
    // The left hand holds the foregrip, not the body: both stand at z 18, and the hold is 6.1
    // below the height of -2.4 where the grip starts. Moving the foregrip means moving this as
    // well.
    GunDesign gun{.muzzle = 46,
                  .support = HoldFromLeft({-1.7f, -8.5f, 18}),
                  .magazineHold = {-1.6f, -13, -17},
                  .actionHold = {-4.6f, 2, 11},
                  .carryOffset = {0, -1, 4}};
    // The telescope lies round a line at height 8. Its two struts rise to 7, past the tube's
    // underside at 6.3, so no gap shows. The lenses are smaller than the tube's ends, which leaves
    // a rim, and the front one is flipped to face forwards.
    gun.body
        .Add(Hull(
            {{-35, {-11, 3}, 4.8f}, {-27, {-9, 3}, 5.6f}, {-22, {-6, 3}, 6}, {0, {-5, 2.6f}, 6}, {9, {-4.6f, 0.4f}, 5}},
            kGreen))
        .Add(Slots({-23, -15}, {-0.8f, 1}, 6, 1, kHollow))
        .Add(ButtPad(-35, {-11.2f, 3.2f}))
        .Add(GripAndTrigger(-5, kGreen))
        .Add(Plate({{8, -4}, {6, -4}, {2, -14.6f}, {-6, -14.4f}, {-6, -16}, {3.4f, -16.2f}}, 2.2f, kGreen))
        .Add(Hull({{-2, {-1, 3.4f}, 4.8f}, {16, {-2.6f, 3.2f}, 5}, {21, {-2.4f, 2.2f}, 4}}, kSteel))
        .Add(Slots({3, 14}, {0.8f, 1.7f}, 5, 1, kHollow))
        .Add(Plate({{-5, 2.5f}, {-3, 7}, {0, 7}, {-1, 2.5f}}, 2.2f, kGunmetal))
        .Add(Plate({{12, 3}, {7, 7}, {11, 7}, {17, 3}}, 2.2f, kGunmetal))
        .Add(Turned({{-8, 2.1f}, {-5, 2.1f}, {-4, 1.7f}, {9, 1.7f}, {11, 2.3f}, {14, 2.3f}}, 8, kGreen.Shaded(0.8f)))
        .Add(Disc(-8.05f, 8, 1.5f, kLens))
        .Add(Disc(14.05f, 8, 1.7f, kLens).Flip())
        .Add(Cylinder({0, 9, 3}, {0, 10.8f, 3}, 1, 6, kPolymer))
        .Add(Foregrip({18, -2.4f}, kGreen))
        .Add(Turned({{21, 1.6f}, {27, 1.6f}, {28, 1.1f}, {41, 1.1f}}, 0, kGunmetal))
        .Add(FlashHider({40, 46}, 1.6f, kSteel));
    // Starts at height -4, inside the hull, whose underside at z -18 is about -5.8, so the joint
    // stays hidden.
    gun.magazine = Magazine({-18, -4}, {7, 17}, 2, 20, Color::Hex(0x8A6A3C), kPolymer);
    gun.action = ChargingHandle(gun.actionHold, kPolymer);
    return gun;
}

/// A smooth teal hull with a humped sight cover and a thumb hole; hardly any barrel shows.
GunDesign DesignFnf2000() {
    constexpr Color kTeal = Color::Hex(0x2F8F8C);
    constexpr Color kSignal = Color::Hex(0xFFD24A);
    GunDesign gun{.kick = 0.9f,
                  .muzzle = 37,
                  .support = HoldFromBelow(17, -8),
                  .magazineHold = {-1.6f, -14, -19},
                  .actionHold = {-5.4f, 1.6f, 16},
                  .carryOffset = {0, -0.5f, 5}};
    // The hull is exactly 7 wide from z -12 to 20, and the slots of that width keep within this
    // stretch; further forward it narrows and they would stand off the surface. The bar behind the
    // grip runs from the grip's foot up into the hull, and the space it encloses is the thumb
    // hole.
    gun.body
        .Add(Hull({{-35, {-11, 3}, 5},
                   {-26, {-9, 3.6f}, 6.6f},
                   {-12, {-5.4f, 3.6f}, 7},
                   {20, {-4.6f, 3.4f}, 7},
                   {28, {-2.6f, 2.4f}, 4.6f}},
                  kTeal))
        .Add(ButtPad(-35, {-11.2f, 3.2f}))
        .Add(Hull({{-12, {3, 8}, 4.4f}, {-8, {2, 9.4f}, 5.4f}, {7, {2, 9}, 5.4f}, {19, {2, 4}, 4}},
                  kPolymer.Shaded(1.3f)))
        .Add(Disc(-12.05f, 5.8f, 1.6f, kLens))
        .Add(Slots({-6, 4}, {5.2f, 7}, 5.4f, 3, kSignal, 1.2f))
        .Add(Hull({{4, {-9.5f, -3}, 5}, {10, {-8.6f, -3}, 6.4f}, {22, {-7.4f, -2}, 6.2f}, {27, {-4, -2}, 4}},
                  kPolymer.Shaded(1.3f)))
        .Add(Slots({6, 18}, {1, 1.6f}, 7, 1, kHollow))
        .Add(Slots({8, 19}, {-2.4f, -0.4f}, 7, 4, kTeal.Shaded(0.45f), 1))
        .Add(Slots({-11, 4}, {-1.6f, -0.8f}, 7, 1, kSignal))
        .Add(GripAndTrigger(-5, kTeal))
        .Add(Plate({{-5, -14}, {-5, -16.2f}, {-11, -16}, {-16, -6}, {-13, -5}, {-10, -13.6f}}, 3, kTeal))
        .Add(Tube({27, 32}, 0, 1.2f, kGunmetal, 6))
        .Add(FlashHider({31, 37}, 1.7f, kSteel));
    // The magazine's top at -5 is some 2.5 above the hull's underside at z -20, so it is sunk well
    // into the stock.
    gun.magazine = Magazine({-20, -5}, {7, 15}, 2, 14, kSteel, kSignal);
    gun.action = ChargingHandle(gun.actionHold, kSignal);
    return gun;
}

/// Orange and fish-shaped, with a fin that sweeps from the sight down to the nose.
GunDesign DesignXm8() {
    constexpr Color kOrange = Color::Hex(0xE07A28);
    GunDesign gun{.kick = 0.9f,
                  .muzzle = 49,
                  .support = HoldFromBelow(24, -4.4f),
                  .magazineHold = {-1.6f, -13, 9.5f},
                  .actionHold = {-3.6f, 4.2f, 12},
                  .carryOffset = {0, -1, 0}};
    // The slots' width of 6.36 comes from the taper: the hull narrows from 6.4 at z 14 to 6 at z
    // 31, so it is about 6.35 at z 16, where the slots begin. The block from -20 to -12 overlaps
    // both the hull's end at -13 and the stock's front at -17, joining the two.
    gun.body
        .Add(Hull({{-13, {-3.6f, 2.4f}, 5},
                   {-6, {-5.2f, 3.4f}, 6},
                   {14, {-5.6f, 3.4f}, 6.4f},
                   {31, {-3.6f, 3}, 6},
                   {40, {-1.4f, 2}, 3.8f}},
                  kOrange))
        .Add(Hull(
            {{3.6f, {-8.4f, -3}, 4.6f}, {13, {-7.8f, -3}, 5.4f}, {20, {-5.4f, -2}, 6.6f}, {33, {-3.6f, -1.4f}, 5.6f}},
            kPolymer))
        .Add(Slots({16, 28}, {-0.2f, 1.4f}, 6.36f, 4, kHollow, 1.6f))
        .Add(ReceiverMarks(4, 6.4f))
        .Add(Slab({{-9, 3}, {-6, 7.6f}, {10, 7.8f}, {22, 6}, {33, 2.4f}, {25, 2.6f}, {18, 5}, {0, 5.6f}, {-2, 3}}, 2.8f,
                  kOrange))
        .Add(Hull({{-8, {6.6f, 10.4f}, 4}, {1, {6.6f, 10.6f}, 4.2f}, {5, {7, 9}, 3}}, kPolymer))
        .Add(Disc(-8.05f, 8.5f, 1.4f, Color::Hex(0xFF5A40)))
        .Add(Tube({39, 44}, 0, 1.1f, kGunmetal, 6))
        .Add(FlashHider({43, 49}, 1.6f, kSteel))
        .Add(GripAndTrigger(-5, kPolymer))
        .Add(Block({-20, -12}, {-2.6f, 1.8f}, 4, kPolymer))
        .Add(Slab({{-17, 2.6f}, {-32, 2.8f}, {-33, -10.5f}, {-29, -10}, {-24, -4.8f}, {-18, -3.4f}}, 4.8f, kOrange))
        .Add(ButtPad(-32.4f, {-10.8f, 3}));
    gun.magazine = Magazine({8.6f, -5}, {7.2f, 18}, 3, 26, kGunmetal, kOrange);
    // Sits at height 4.2, in the gap between the hull's top at 3.4 and the underside of the fin,
    // which is above 5 at z 12.
    gun.action = ChargingHandle(gun.actionHold, kPolymer);
    return gun;
}

}  // namespace bake

/*
 * Builds the larger shared pieces, such as gates, bridges, towers, roofs and tanks, from boxes,
 * bars, sheets and extruded outlines. Boxes and tapers are given by the middle of their base,
 * panels by their centre, so a part's top is its y plus its height. Many measurements are tied to
 * each other by hand: where one part ends, a neighbour begins, and both have to change together.
 * The fighting decks of the gate and the footbridge have their tops at kDeckHeight. Small parts
 * are often drawn through a Shadowless or OneShadow site.
 */
#include "bake/places/props/structures.h"

#include <cmath>

#include "bake/places/props/clutter.h"
#include "bake/places/props/palette.h"

namespace bake {
namespace {

using namespace palette;

// The inner faces of the towers: they stand at x = -5 and 5 and are 3 wide, so 5 - 1.5 = 3.5.
// Moving or widening them means changing this too.
constexpr float kGateHalfSpan = 3.5f;
constexpr float kGateDepth = 3.2f;

void GateArch(Site site, Color stone, Color trim) {
    // An odd count sets one stone at the crown and gives both ends the same shade of trim.
    constexpr int kStones = 7;
    // Walks the arch from left to right as `joint` goes from 0 to kStones, starting at (-3.5,
    // 2.1). `out` moves a point up and slightly outwards for the outer edge of the trim. With 0.36
    // the highest joints reach about 3.68, just under the walk's slab at 3.7.
    const auto curve = [](int joint, float out) {
        const float angle = kPi * joint / kStones;
        return Vec2(-std::cos(angle) * (kGateHalfSpan + out * 0.2f), 2.1f + std::sin(angle) * 1.25f + out);
    };
    for (int i = 0; i < kStones; ++i) {
        const Vec2 from = curve(i, 0);
        const Vec2 to = curve(i + 1, 0);
        site.Shadowless().Add(
            Extrude({from, to, {to.x, kDeckHeight - 0.2f}, {from.x, kDeckHeight - 0.2f}}, kGateDepth, stone));
        for (const Site& face : site.FrontAndBack(kGateDepth)) {
            face.Panel({from, to, curve(i + 1, 0.36f), curve(i, 0.36f)}, trim.Shaded(i % 2 ? 1 : 0.86f));
        }
    }
    const Site walk = site.OneShadow();
    walk.Walkable().Box({0, kDeckHeight - 0.2f, 0}, {2 * kGateHalfSpan, 0.2f, kGateDepth + 0.2f}, trim);
    for (const float z : {-1.5f, 1.5f}) walk.Box({0, kDeckHeight, z}, {2 * kGateHalfSpan, 0.5f, 0.24f}, stone);
}

// The shaft is solid up to the deck, then open along x for the passage, then solid again. `height`
// has to be more than kPassageTop, 6.1, or nothing is left for the upper box.
void GateTower(Site site, float height, Color stone, Color trim) {
    constexpr float kPassageTop = kDeckHeight + 2.2f;
    const Site tower = site.OneShadow();
    tower.Walkable().Box({0, 0, 0}, {3, kDeckHeight, 3.6f}, stone);
    // Each wall covers 1.0 to 1.8 from the middle, which leaves a passage 2 wide in line with the
    // arch's walk.
    for (const float z : {-1.4f, 1.4f}) tower.Box({0, kDeckHeight, z}, {3, kPassageTop - kDeckHeight, 0.8f}, stone);
    tower.Box({0, kPassageTop, 0}, {3, height - kPassageTop, 3.6f}, stone);
    site.Shadowless().Box({0, 0, 0}, {3.12f, 0.8f, 3.72f}, stone.Shaded(0.8f));
    site.Box({0, height, 0}, {3.4f, 0.35f, 4}, trim);
    for (const Site& face : site.FrontAndBack(3.6f)) {
        face.Panel({0, kDeckHeight - 0.1f}, {3, 0.22f}, trim);
        face.Panel(Archway({0, height - 1.9f}, {0.7f, 1.3f}), kGloom);
    }
}

}  // namespace

void Railing(Site site, float length, Color color) {
    for (const float y : {0.36f, 0.72f}) site.Bar({-length / 2, y, 0}, {length / 2, y, 0}, 0.055f, color);
    Spread(length, 1.8f, [&](float x) { site.Bar({x, 0, 0}, {x, 0.72f, 0}, 0.055f, color); });
}

void Ladder(Site site, float height, Color color) {
    for (const float x : {-0.24f, 0.24f}) site.Panel({x, height / 2}, {0.06f, height}, color, 3);
    Spread(height, 0.55f, [&](float y) { site.Panel({0, height / 2 + y}, {0.42f, 0.06f}, color, 3); });
}

// `bays` has to be at least 1, as each corner divides by it.
void Lattice(Site site, float height, float base, float top, int bays, Color color) {
    const float thickness = 0.1f + height * 0.008f;
    // A corner of the front face, with `side` -1 for left and 1 for right. Going from 3.2 to 2.2
    // across in 3 bays, bay 1 is 2.87 wide, so its corners are 1.43 from the middle.
    const auto corner = [&](float side, int bay) {
        const float half = Lerp(base, top, static_cast<float>(bay) / bays) / 2;
        return Vec3(side * half, height * bay / bays, -half);
    };
    // Each turn adds only the left leg of its face, so four turns make four legs and none is
    // doubled.
    for (const float turn : {0, 90, 180, 270}) {
        const Site face = site.At(0, 0, turn).Shadowless();
        face.Bar(corner(-1, 0), corner(-1, bays), thickness, color);
        for (int bay = 0; bay < bays; ++bay) {
            // Changing sides at each bay makes the braces zigzag, each starting at the leg where
            // the last one ended.
            const float side = bay % 2 ? 1 : -1;
            const Vec3 from = corner(side, bay);
            const Vec3 to = corner(-side, bay + 1);
            // A brace is a single triangle: a point at the bottom, widening to 12% of the bay's
            // leg at the top.
            face.Sheet({from, to, Lerp(to, corner(-side, bay), 0.12f)}, color.Shaded(0.9f));
        }
    }
}

void Footbridge(Site site, Color frame, Color cabins) {
    site.Walkable().Box({0, kDeckHeight - 0.5f, 0}, {13, 0.5f, 2.4f}, frame);
    for (const Site& side : site.FrontAndBack(2.4f)) {
        HazardStripes(side, {0, kDeckHeight - 0.25f}, {4.4f, 0.34f}, kSafetyYellow, kRubber);
        // Fills the gap between the cabins, whose walls cover 3.7 to 6.5 on either side: 2 * 3.7 =
        // 7.4.
        Railing(side.Up(kDeckHeight).At(0, 0.05f), 7.4f, kSafetyYellow);
        for (const float x : {-1, 1}) {
            side.Box({x * 4.1f, 0, 0.2f}, {0.34f, kDeckHeight - 0.5f, 0.34f}, frame.Shaded(0.85f));
            side.Shadowless().Bar({x * 4.1f, 2.2f, 0.2f}, {x * 2.9f, kDeckHeight - 0.5f, 0.2f}, 0.16f,
                                  frame.Shaded(0.85f));
            // Cabins get walls only along the bridge, so one can walk in from the deck.
            side.Box({x * 5.1f, kDeckHeight, 0.06f}, {2.8f, 2.25f, 0.12f}, cabins);
            side.Panel({x * 5.1f, kDeckHeight + 1.4f}, {2.1f, 0.7f}, kGlass);
            side.Panel({x * 5.1f, kDeckHeight + 0.35f}, {2.8f, 0.2f}, frame);
        }
    }
    for (const float x : {-5.1f, 5.1f}) site.Box({x, kDeckHeight + 2.25f, 0}, {3.2f, 0.18f, 2.8f}, frame);
}

void Gateway(Site site, float towerHeight, Color stone, Color trim) {
    GateArch(site, stone, trim);
    for (const float x : {-5, 5}) GateTower(site.At(x, 0), towerHeight, stone, trim);
}

void Watchtower(Site site, float height, Color legs, Color cabin, Color roof) {
    Lattice(site, height, 3.2f, 2.2f, 3, legs);
    const Site top = site.Up(height).OneShadow();
    top.Taper({0, 0, 0}, {2.7f, 1.1f, 2.7f}, {3.1f, 3.1f}, cabin);
    for (const float turn : {0, 90, 180, 270})
        top.At(0, 0, turn).Bar({1.4f, 1.1f, 1.4f}, {1.4f, 2.4f, 1.4f}, 0.13f, legs);
    top.Taper({0, 2.4f, 0}, {3.9f, 1, 3.9f}, {0.3f, 0.3f}, roof);
}

void GuardPost(Site site, Color legs, Color cabin, Color roof) {
    constexpr float kFloor = 3.2f;
    constexpr float kDepth = 2.8f;
    site.Walkable().Box({0, kFloor - 0.28f, 0}, {8, 0.28f, kDepth}, legs);
    // The far side is a mirror image, not a half turn, which would put its cabin wall at the other
    // end of the deck.
    for (const Site& side : {site, site.Scaled({1, 1, -1})}) {
        const Site edge = side.At(0, -kDepth / 2);
        // Runs from -4 to 1.2, where the cabin wall takes over and goes on to 4, the end of the
        // deck.
        edge.Box({-1.4f, kFloor, 0.05f}, {5.2f, 0.45f, 0.1f}, cabin);
        edge.Box({2.6f, kFloor, 0.05f}, {2.8f, 2.2f, 0.1f}, cabin);
        edge.Panel({2.6f, kFloor + 1.5f}, {2.1f, 0.6f}, kGlass);
        edge.Panel({2.6f, kFloor + 0.35f}, {2.8f, 0.2f}, roof);
        for (const float x : {-3.7f, 1.3f, 3.7f}) edge.Bar({x, 0, 0.2f}, {x, kFloor - 0.2f, 0.2f}, 0.22f, legs);
        edge.Shadowless().Bar({1.3f, 0.3f, 0.2f}, {3.7f, kFloor - 0.4f, 0.2f}, 0.12f, legs);
        edge.Shadowless().Bar({-3.7f, 1.9f, 0.2f}, {-2.6f, kFloor - 0.2f, 0.2f}, 0.12f, legs);
    }
    site.Box({3.95f, kFloor, 0}, {0.1f, 2.2f, kDepth - 0.2f}, cabin);
    site.Taper({2.6f, kFloor + 2.2f, 0}, {3.6f, 1.1f, 3.6f}, {0.3f, 0.3f}, roof);
    // The pole starts 0.1 below the roof's peak at kFloor + 3.3, so no gap shows.
    Flag(site.At(2.6f, 0).Up(kFloor + 3.2f), 2.2f, roof);
}

void Parapet(Site site, Vec3 size, Color color) {
    site.OneShadow().EachWall(size, [&](Site wall, float width) {
        // Shifted along the wall so that the four pieces chase each other round the corners
        // without overlapping. On a wall 10 wide, a piece runs from -4.72, the inner face of one
        // neighbour, to 5.12, the outer face of the next. It rises 0.4 above the roof.
        wall.Box({0.2f, size.y - 0.15f, 0.08f}, {width - 0.16f, 0.55f, 0.4f}, color);
    });
}

void GableRoof(Site site, Vec3 size, Color gable, Color roof) {
    const float half = size.x / 2;
    site = site.OneShadow();
    site.Add(Extrude({{-half, 0}, {half, 0}, {0, size.y}}, size.z, gable));
    const Vec2 ridge{0, size.y};
    const Vec2 thickness{0, 0.22f};
    for (const float side : {-1, 1}) {
        // Carries the slope on past the wall until it is 0.4 further out. For a roof 10 wide and 2
        // high the factor is 1.08, which puts the eaves at x = 5.4 and y = -0.16.
        const Vec2 eaves = Lerp(ridge, Vec2(side * half, 0), 1 + 0.4f / half);
        site.Add(Extrude({eaves, ridge, ridge + thickness, eaves + thickness}, size.z + 0.6f, roof));
    }
}

void StorageTank(Site site, float radius, float height, Color shell, Color band) {
    constexpr int kSides = 12;
    const Site tank = site.OneShadow();
    tank.Turn({{radius, 0}, {radius, height * 0.66f}}, kSides, shell);
    tank.Turn({{radius, height * 0.66f}, {radius, height * 0.82f}}, kSides, band);
    tank.Turn({{radius, height * 0.82f}, {radius, height}, {0, height + radius * 0.25f}}, kSides, shell);
    // The flat sides of a twelve-sided tank lie nearer the axis than its corners: 2.9 for a radius
    // of 3. Turns have to be multiples of 30 degrees to meet the middle of a side.
    const auto facet = [&](float turn) { return site.At(0, 0, turn).At(0, -radius * std::cos(kPi / kSides)); };
    Ladder(facet(30), height, kDarkSteel);
    Stencil(facet(0), {0, height * 0.48f}, radius * 0.34f, 1 + static_cast<int>(site.Luck().Below(9)), kDarkSteel);
}

void Floodlight(Site site, float height, Color glow) {
    site.Bar({0, 0, 0}, {0, height, 0}, 0.14f, kDarkSteel);
    site.Shadowless().Bar({0, height - 0.1f, 0}, {0, height + 0.3f, -1.3f}, 0.085f, kDarkSteel);
    site.Shadowless().Taper({0, height + 0.2f, -1.6f}, {0.55f, 0.2f, 0.95f}, {0.3f, 0.7f}, kDarkSteel);
    // Widens upwards to 0.48 by 0.85 and ends where the housing begins, whose base of 0.55 by 0.95
    // leaves a dark rim.
    site.Glowing().Taper({0, height + 0.02f, -1.6f}, {0.3f, 0.18f, 0.6f}, {0.48f, 0.85f}, glow);
}

void Bunting(Site site, float length, const std::vector<Color>& pennants) {
    constexpr int kSegments = 5;
    site = site.Shadowless();
    // A parabola that is zero at both ends and lowest in the middle, where a line of 10 hangs 0.75
    // down.
    const auto at = [&](float share) { return Vec3((share - 0.5f) * length, length * 0.3f * share * (share - 1), 0); };
    std::size_t next = 0;
    for (int i = 0; i < kSegments; ++i) {
        const Vec3 from = at(static_cast<float>(i) / kSegments);
        const Vec3 to = at((i + 1.0f) / kSegments);
        site.Sheet({from, to, to + kUp * 0.035f, from + kUp * 0.035f}, kGloom);
        for (const float share : {0.06f, 0.39f, 0.72f}) {
            const Vec3 left = Lerp(from, to, share);
            const Vec3 right = Lerp(from, to, share + 0.2f);
            // `next` counts on across segments, so the colours don't start again at each one.
            // `pennants` must not be empty, because of the remainder.
            site.Sheet({left, right, Lerp(left, right, 0.5f) - kUp * 0.55f}, pennants[next++ % pennants.size()]);
        }
    }
}

void Awning(Site site, float width, float reach, Color cloth, Color stripe) {
    site = site.OneShadow();
    // Always odd, so both edges have the colour of `cloth`. A width of 4 gives 7 stripes, and
    // anything under 1.3 gives one.
    const int stripes = 1 + 2 * static_cast<int>(width / 1.3f);
    const float drop = -reach * 0.35f;
    for (int i = 0; i < stripes; ++i) {
        const float left = width * i / stripes - width / 2;
        const float right = left + width / stripes;
        const Color color = i % 2 ? stripe : cloth;
        site.Sheet({{left, 0, 0}, {right, 0, 0}, {right, drop, -reach}, {left, drop, -reach}}, color);
        site.Up(drop).At(0, -reach).Panel({(left + right) / 2, -0.1f}, {right - left, 0.2f}, color, 0);
    }
}

void Flag(Site site, float height, Color cloth) {
    site = site.Shadowless().Topped(kClear);
    site.Bar({0, 0, 0}, {0, height, 0}, 0.07f, kDarkSteel);
    const Vec3 folds[] = {
        {0, height, 0}, {0.6f, height - 0.1f, 0.25f}, {1.2f, height - 0.05f, -0.1f}, {1.8f, height - 0.25f, 0.2f}};
    for (std::size_t i = 1; i < std::size(folds); ++i)
        site.Sheet({folds[i - 1], folds[i], folds[i] - kUp, folds[i - 1] - kUp}, cloth);
}

// The round top is two slanted corners and a flat middle half as wide as the base. For {0.7, 1.3}
// the sides stop at 1.02 and the flat runs from -0.175 to 0.175. `size.y` has to exceed 0.4 times
// `size.x`, or the sides have no height.
Outline Archway(Vec2 foot, Vec2 size) {
    const float x = size.x / 2;
    const float spring = size.y - x * 0.8f;
    Outline outline = {{-x, 0}, {x, 0}, {x, spring}, {x * 0.5f, size.y}, {-x * 0.5f, size.y}, {-x, spring}};
    for (Vec2& point : outline) point += foot;
    return outline;
}

}  // namespace bake

/*
 * Builds the desert: a mud-walled street with a gate, an oasis, a camp and a road checkpoint,
 * inside rings of rocks, dunes and mesas. Small functions draw one prop or house at a `Site`, and
 * the area functions set these down by position and turn. Houses have their front on z = 0 of
 * their site and their body behind it at positive z, which those turns count on. `Build` runs the
 * areas and then gives the routes to `Dress` for the loose things. `Desert` hands out `Build`
 * together with the sky, fog, light and postcard view.
 */
#include "bake/places/locations/grounds.h"
#include "bake/places/place.h"
#include "bake/places/props/clutter.h"
#include "bake/places/props/nature.h"
#include "bake/places/props/palette.h"
#include "bake/places/props/structures.h"
#include "bake/places/props/vehicles.h"

namespace bake {
namespace {

using namespace palette;

constexpr Color kSand = Color::Hex(0xE6C48A);
constexpr Color kMud = Color::Hex(0xDDAA6E);
constexpr Color kClay = Color::Hex(0xC9835A);
constexpr Color kLime = Color::Hex(0xF2E2C0);
constexpr Color kTeal = Color::Hex(0x22A39C);
constexpr Color kSaffron = Color::Hex(0xF0A92E);
constexpr Color kDryGrass = Color::Hex(0xAEB456);
// `kMud` stands twice, so an even pick gives it to two houses in five.
constexpr Color kWalls[] = {kMud, kLime, Color::Hex(0xE8BF88), kClay, kMud};

constexpr float kStorey = 3.4f;

void Window(Site wall, Vec2 foot) {
    const bool hasShutters = wall.Luck().Chance(0.55f);
    wall.Panel(foot + Vec2(0, 0.5f), hasShutters ? Vec2(1.45f, 0.95f) : Vec2(1, 1.35f), hasShutters ? kTeal : kLime);
    wall.Panel(Archway(foot, {0.66f, 1.02f}), kGloom, 2);
}

void Door(Site wall) {
    // The last number goes up with each panel laid over another: frame 2, leaf 3, gap 4.
    wall.Panel(Archway({0, 0}, {1.7f, 2.5f}), kLime, 2);
    wall.Panel(Archway({0, 0}, {1.25f, 2.25f}), kTeal.Shaded(0.85f), 3);
    wall.Panel({0, 1.1f}, {0.05f, 2.2f}, kGloom, 4);
}

/// Where the plaster has come off.
void BareBricks(Site wall, Vec2 at, Color plaster) {
    // Bricks 0.44 m wide at 0.5 m leave a joint of 0.06 m, and the third brick sits across it.
    for (const Vec2& brick : {Vec2(0, 0), Vec2(0.5f, 0), Vec2(0.22f, 0.22f)})
        wall.Panel(at + brick, {0.44f, 0.17f}, plaster.Shaded(0.82f));
}

void Rug(Site wall, Vec2 centre, Color color) {
    wall.Panel(centre, {1.2f, 1.7f}, color, 2);
    wall.Panel({centre + Vec2(0, 0.6f), centre + Vec2(0.4f, 0), centre - Vec2(0, 0.6f), centre - Vec2(0.4f, 0)}, kLime,
               3);
}

// The body shared by houses, terraces and the domed hall. It brings windows for the upper storeys
// only; doors and ground-floor windows are left to the caller.
void MudBlock(Site site, Vec3 size, Color plaster) {
    site.Walkable().Mottled(0.05f).Box({0, 0, size.z / 2}, size, plaster);
    Parapet(site, size, Lerp(plaster, kLime, 0.45f));
    Spread(size.x - 1, 2, [&](float x) {
        // A beam 0.44 m deep, centred at -0.22, ends exactly on the front wall.
        site.Shadowless().Box({x, size.y - 0.5f, -0.22f}, {0.16f, 0.16f, 0.44f}, kDarkWood);
    });
    site.EachWall(size, [&](Site wall, float width) {
        wall.Panel({0, 0.3f}, {width, 0.6f}, plaster.Shaded(0.84f));
        // The range needs a `size.y` above 3.3; a single storey leaves 2.5 to 2.6.
        BareBricks(wall, {-width / 2 + 0.3f, wall.Luck().Between(2.5f, size.y - 0.8f)}, plaster);
        // The first sill is at 4.4 m. Two storeys, 6.8 m, put the limit at 5.3 and get one row;
        // one storey puts it at 1.9 and gets none.
        for (float y = kStorey + 1; y < size.y - 1.5f; y += kStorey)
            Spread(width - 1, 2.6f, [&](float x) { Window(wall, {x, y}); });
    });
}

void House(Site site, float width, int storeys) {
    const Vec3 size{width, storeys * kStorey, 7};
    // Must come before anything is drawn, so that door, window and awning change sides together.
    if (site.Luck().Chance(0.5f)) site = site.Mirrored();
    MudBlock(site, size, site.Luck().Pick(kWalls));
    // Placed by shares of the width. On a house 7 m wide the door frame begins at 0.55 and a
    // shuttered window ends at -0.815, so they stay apart.
    Door(site.At(width * 0.2f, 0));
    Window(site, {width * -0.22f, 1.2f});
    for (const Site& flank : site.At(0, 2.5f).Flanks(width)) Window(flank, {0, 1.2f});
    if (site.Luck().Chance(0.6f))
        Awning(site.Up(2.85f).At(width * 0.2f, 0), 2.7f, 1.2f, site.IsMirrored() ? kTeal : kSaffron, kLime);
}

/// A long low house at the end of a street, with a roof to fight from.
void RoofTerrace(Site site, Color plaster, Color cloth) {
    MudBlock(site, {11.7f, kStorey, 7}, plaster);
    // The things on this front are placed by hand to clear each other: the rug ends at -2.7, the
    // door frame runs from -2.25 to -0.55, the dark panel from 0.65 to 3.15, and the window starts
    // no earlier than 3.975.
    Door(site.At(-1.4f, 0));
    Awning(site.Up(2.8f).At(1.9f, 0), 3.2f, 0.9f, cloth, kLime);
    site.Panel({1.9f, 1.5f}, {2.5f, 1.3f}, kDarkWood);
    Rug(site, {-3.3f, 1.7f}, cloth);
    Window(site, {4.7f, 1.2f});
    // The stair head begins 2.2 m behind the front and the round tank 3 - 0.95 = 2.05 m, which
    // leaves a strip along the front of the roof free of both.
    const Site stairHead = site.Up(kStorey).At(-3.2f, 2.2f).OneShadow();
    stairHead.Box({0, 0, 1}, {2.6f, 2.3f, 2}, plaster);
    stairHead.Box({0, 2.3f, 1}, {2.9f, 0.18f, 2.3f}, kLime);
    stairHead.Panel(Archway({0.2f, 0}, {0.9f, 1.9f}), kGloom);
    site.Up(kStorey).At(3.4f, 3).Turn({{0.95f, 0}, {0.95f, 2}, {0, 2.3f}}, 8, kTeal);
}

void Dome(Site site, float radius, Color color) {
    // The profiles are drawn for radius 1 and scaled, so height follows radius: 3.7 gives 1.7 x
    // 3.7 = 6.3 m. Both have ten sides and share the ring {1, 0.4}, so drum and dome meet without
    // a gap.
    site = site.Scaled(radius).OneShadow();
    site.Turn({{1, 0}, {1, 0.4f}}, 10, kLime);
    site.Turn({{1, 0.4f}, {1, 0.7f}, {0.8f, 1.15f}, {0.4f, 1.48f}, {0, 1.7f}}, 10, color);
}

void DomedHall(Site site) {
    MudBlock(site, {10, 2 * kStorey + 0.6f, 9}, kLime);
    Dome(site.Up(2 * kStorey + 0.6f).At(0, 4.5f), 3.7f, kTeal);
}

/// A tower with slots at the top that catch the breeze.
void WindTower(Site site, float height, Color plaster) {
    site = site.OneShadow();
    // `height` covers shaft and head: 15 makes 11.8 m of shaft and 3.2 m of head, with the slab on
    // top of that. The centre at 1.7 puts the front of the head on z = 0, as in `MudBlock`.
    site.Mottled(0.05f).Taper({0, 0, 1.7f}, {4, height - 3.2f, 4}, {3.1f, 3.1f}, plaster);
    const Site head = site.Up(height - 3.2f);
    head.Box({0, 0, 1.7f}, {3.4f, 3.2f, 3.4f}, plaster);
    head.Box({0, 3.2f, 1.7f}, {3.9f, 0.35f, 3.9f}, kLime);
    head.EachWall({3.4f, 3.2f, 3.4f}, [&](Site wall, float width) {
        wall.Panel({0, 0.3f}, {width, 0.35f}, kTeal);
        Spread(2.7f, 0.9f, [&](float x) { wall.Panel(Archway({x, 0.8f}, {0.5f, 2}), kGloom); });
    });
}

void WaterTower(Site site) {
    Lattice(site, 10, 4.4f, 2.8f, 4, kDarkWood);
    // Starting the profile on the axis closes the bottom of the tank, which is seen from below.
    site.Up(10).Turn({{0, 0}, {2.3f, 0}, {2.3f, 2.8f}}, 10, kTeal);
    site.Up(12.8f).Turn({{0, 0}, {2.6f, 0}, {0, 1.3f}}, 10, kClay);
}

void Battlements(Site top) {
    for (const float x : {-1.35f, 0.0f, 1.35f}) {
        for (const float z : {-1.7f, 1.7f}) top.Shadowless().Taper({x, 0, z}, {0.7f, 0.7f, 0.5f}, {0.45f, 0.5f}, kLime);
    }
}

void TownGate(Site site, Color plaster, Color trim, const Prop& crown) {
    constexpr float kHeight = 8;
    Gateway(site.Mottled(0.05f), kHeight, plaster, trim);
    for (const float x : {-5, 5}) {
        crown(site.At(x, 0).Up(kHeight + 0.35f));
        // Teal rugs would be lost beside teal trim, so that one case takes clay.
        for (const Site& face : site.At(x * 0.9f, 0).FrontAndBack(3.6f))
            Rug(face, {0, 5.1f}, trim == kTeal ? kClay : kTeal);
    }
    Bunting(site.Up(kHeight + 0.3f), 7, {kTeal, kSaffron, kLime});
}

/// Planks between two lookouts.
void Checkpoint(Site site) {
    site.Walkable().Box({0, kDeckHeight - 0.3f, 0}, {13, 0.3f, 2.4f}, kDarkWood);
    for (const Site& side : site.FrontAndBack(2.4f)) {
        Railing(side.Up(kDeckHeight).At(0, 0.05f), 7.4f, kWood);
        for (const float x : {-1, 1}) {
            // Legs at 3.8 and 6.2 frame a lookout 2.4 m wide around x = 5. The railing of 7.4 m
            // fits the 7.6 m between the inner legs, so moving the legs means changing it too.
            for (const float leg : {3.8f, 6.2f})
                side.Bar({x * leg, 0, 0}, {x * leg, kDeckHeight + 3.1f, 0}, 0.22f, kDarkWood);
            side.Shadowless().Bar({x * 3.8f, 2.4f, 0}, {x * 2.6f, kDeckHeight - 0.2f, 0}, 0.13f, kWood);
            side.Box({x * 5, kDeckHeight, 0.05f}, {2.4f, 2.1f, 0.1f}, kWood);
            for (const float y : {0.5f, 1.05f, 1.6f}) side.Panel({x * 5, kDeckHeight + y}, {2.4f, 0.05f}, kDarkWood);
        }
    }
    for (const float x : {-5, 5}) site.Taper({x, kDeckHeight + 3.1f, 0}, {3.8f, 1.2f, 3.6f}, {0.3f, 0.3f}, kTeal);
    // The roof ends 4.3 m above the deck, so the pole starts 0.1 m inside its tip.
    Flag(site.At(-5, 0).Up(kDeckHeight + 4.2f), 2.2f, kSaffron);
}

void Jars(Site site) {
    const auto jar = [](Site at, Color glaze) {
        // The profile drops from the rim at 0.88 to 0.82 on the axis, closing the jar with a
        // hollow mouth.
        at.Turn({{0.2f, 0}, {0.42f, 0.5f}, {0.17f, 0.78f}, {0.23f, 0.88f}, {0, 0.82f}}, 6, glaze);
    };
    jar(site.At(-0.75f, 0.1f), kClay);
    jar(site.At(0, -0.1f).Scaled(0.8f), kTeal);
    jar(site.At(0.7f, 0.05f).Scaled(0.95f), kClay);
}

void BrokenWall(Site site) {
    // At up to 0.88 m it rises above the survey's knee height of 0.5 but stays under the standing
    // chest at 1.25. The broken end, at 0.4, is lower than the knee.
    site.Add(Extrude({{-1.3f, 0}, {-1.3f, 0.85f}, {0.4f, 0.88f}, {1.3f, 0.4f}, {1.3f, 0}}, 0.45f, kClay));
    for (const Site& face : site.FrontAndBack(0.45f)) {
        BareBricks(face, {-0.8f, 0.15f}, kLime);
        BareBricks(face, {0.15f, 0.2f}, kClay);
    }
}

void MarketStall(Site site, Color cloth) {
    site.Box({0, 0, 0}, {1.7f, 0.85f, 1.1f}, kWood);
    // Counter and back board together reach 0.85 + 1.6 = 2.45 m, taller than a soldier's 1.85, as
    // fits a stall listed under `tall`.
    site.Box({0, 0.85f, 0.3f}, {1.6f, 1.6f, 0.08f}, cloth.Shaded(0.75f));
    Awning(site.Up(2.55f).At(0, 0.5f), 1.9f, 1.2f, cloth, kLime);
    for (const float x : {-0.82f, 0.82f}) site.Bar({x, 0.85f, -0.5f}, {x, 2.2f, -0.5f}, 0.07f, kDarkWood);
    const Site counter = site.Shadowless().Up(0.85f);
    counter.At(-0.4f, -0.2f).Turn({{0.33f, 0}, {0, 0.3f}}, 5, kSaffron);
    counter.At(0.4f, -0.2f).Turn({{0.33f, 0}, {0, 0.3f}}, 5, Color::Hex(0xC8482E));
}

void Stones(Site site) {
    site.At(-0.2f, 0).Lump({0.27f, 0.135f, 0.2f}, kMud, 5);
    site.At(0.25f, 0.2f).Turn({{0.13f, 0}, {0, 0.09f}}, 4, kClay);
    site.At(0.15f, -0.25f).Turn({{0.09f, 0}, {0, 0.06f}}, 4, kMud);
}

void Scrub(Site site) {
    // The offset also sets the turn, 0, 60 and 105 degrees, so the three tufts do not look alike.
    for (const Vec2& at : {Vec2(0, 0), Vec2(0.25f, 0.2f), Vec2(-0.2f, 0.35f)})
        GrassTuft(site.At(at.x, at.y, at.y * 300), kDryGrass);
}

void Tent(Site site, Color canvas) {
    // The extrusion is centred on its site, so moving it back by half its 5 m puts the front on z
    // = 0, where the opening is drawn.
    site.At(0, 2.5f).Add(Extrude({{-2.3f, 0}, {-2.1f, 1.7f}, {0, 3}, {2.1f, 1.7f}, {2.3f, 0}}, 5, canvas));
    site.Panel({{-0.8f, 0}, {0, 2.3f}, {0.8f, 0}}, kGloom);
}

void Rampart(Site site, float length) {
    site.Mottled(0.05f).Box({0, 0, 0}, {length, 2.6f, 0.7f}, kMud);
    Spread(length, 4, [&](float x) { site.Shadowless().Taper({x, 0, 0}, {0.9f, 3.1f, 1.3f}, {0.7f, 0.8f}, kLime); });
}

/// The street through the gate, with a square at each end.
void Village(Site place) {
    TownGate(place.At(-20, -5), kMud, kLime, Battlements);
    // Fronts turned by -90 look towards +x and those turned by 90 look back at them. With the rows
    // near x = -26.5 and -13.2 the street is about 13 m wide, and the gate at x = -20 stands in
    // its middle.
    House(place.At(-26.5f, -17, -90), 7, 2);
    House(place.At(-27, -5, -90), 12, 1);
    House(place.At(-26.5f, 6.5f, -90), 7, 2);
    House(place.At(-13.2f, -13.5f, 90), 7, 1);
    House(place.At(-13.2f, -1, 90), 11, 2);
    Palm(place.At(-25.5f, -9, -90), 8.6f);
    Palm(place.At(-14.2f, -8.6f, 90), 9.4f);

    RoofTerrace(place.At(-22, 23, -15), kLime, kSaffron);
    DomedHall(place.At(-25, 33, -15));
    House(place.At(-31, 17, -70), 7, 1);
    WindTower(place.At(-37, 29, -45), 15, kMud);
    Palm(place.At(-13.5f, 26), 10);

    RoofTerrace(place.At(-24, -34, 190).Mirrored(), kClay, kTeal);
    WindTower(place.At(-23, -46, 190), 14, kLime);
    Palm(place.At(-31, -28, -120), 9);

    House(place.At(1, -16), 9, 1);
    House(place.At(12, -3, -90), 11, 2);
    House(place.At(-0.5f, 7, 180), 8, 1);
    // Rests on the two-storey house at (12, -3): turned by -90 and 7 m deep, it has its middle at
    // x = 12 - 3.5 = 8.5. Move or lower that house and the dome must follow.
    Dome(place.At(8.5f, -3).Up(2 * kStorey), 2.4f, kSaffron);
}

void Oasis(Site site) {
    site.Mark(RegularOutline(9.5f, 9), kDryGrass, 2);
    site.Mark(RegularOutline(7.5f, 9), Color::Hex(0x3CB8C4), 3);
    for (const float turn : {-110, -50, -10, 35, 95}) {
        // 8.6 m lies on the ring of grass between the water at 7.5 and the outer edge at 9.5. The
        // turns run from -110 to 95, which leaves the remaining arc of 155 degrees without palms.
        const Site bank = site.At(0, 0, turn).At(0, 8.6f);
        Palm(bank, site.Luck().Between(6.5f, 10.5f));
        bank.At(1.4f, 0).Lump({1.3f, 1, 1.1f}, Color::Hex(0x5FA048));
    }
}

/// Tents and towers on the open sand to the east.
void Camp(Site place) {
    GuardPost(place.At(32, 5, 75), kDarkWood, kWood, kTeal);
    Tent(place.At(35, 13, 60), kOlive);
    Tent(place.At(39, -1, 100), kBurlap);
    Tent(place.At(29, -6, 120), kOlive);
    Watchtower(place.At(47, 7), 9, kDarkWood, kWood, kTeal);
    Watchtower(place.At(43, 25), 9, kDarkWood, kBurlap, kClay);
    // Centred on its site, it reaches 22 m each way, mostly along z, and closes the camp on the +x
    // side behind both watchtowers.
    Rampart(place.At(51, 12, 80), 44);

    RoofTerrace(place.At(23, -26, 135), kMud, kTeal);
    WaterTower(place.At(29, -43));
    Lattice(place.At(47, -29), 22, 3, 0.4f, 8, kClay);
}

/// Where the road leaves for the desert.
void Frontier(Site site) {
    Checkpoint(site);
    // Covers x from -19.5 to -6.5 and so ends where the checkpoint's deck, 13 m wide, begins.
    Rampart(site.At(-13, 0), 13);
    Watchtower(site.At(-5.5f, 15), 8, kDarkWood, kBurlap, kClay);
    // Same offsets, width, colour and layer as the lane marks in `Dress`, so the tracks look
    // alike; change them together. They run from z = -10 to 70, under the deck and far out.
    for (const float x : {-0.75f, 0.75f}) site.Mark({x, 30}, {0.3f, 80}, kSand.Shaded(0.9f), 2);
}

void Outcrop(Site site) {
    // Drawn once, so the parts spread with the size: at 4 the second rock sits 5.6 m to one side
    // and the palm 6 m to the other.
    const float size = site.Luck().Between(2.5f, 5);
    site.Lump(Vec3(1.3f, 0.9f, 1) * size, kClay);
    site.At(size * 1.4f, -1).Lump(Vec3(0.6f, 0.4f, 0.5f) * size, kMud, 5);
    if (site.Luck().Chance(0.6f)) Palm(site.At(-size * 1.5f, -2), site.Luck().Between(7, 10));
}

void Dress(Grounds grounds) {
    // Each entry takes just a `Site`, so props that also need colours are wrapped in lambdas,
    // while `BrokenWall` and `Jars` go in as they are.
    grounds.Furnish({.low = {[](Site at) { Sandbags(at, kBurlap); }, [](Site at) { LowCrates(at, kWood); }, BrokenWall,
                             [](Site at) { Barrels(at, kTeal, kClay); }, Jars},
                     .tall = {[](Site at) { MarketStall(at, kTeal); }, [](Site at) { CrateStack(at, kOlive); },
                              [](Site at) { MarketStall(at, kSaffron); }, [](Site at) { CrateStack(at, kWood); }},
                     .big = {[](Site at) { Truck(at, kOlive, kBurlap); }, [](Site at) { Van(at, kTeal, kSaffron); },
                             [](Site at) { Tanker(at, kClay, kLime); }}});
    for (const float offset : {-0.75f, 0.75f}) grounds.MarkLane(offset, 0.3f, kSand.Shaded(0.9f), 2);
    grounds.Foregrounds({Stones, [](Site at) { Crack(at, kSand); }, Planks, Scrub,
                         [](Site at) { Litter(at, kClay, kMud); }, FallenTyre, Stones});
    grounds.Scatter(4, 0.35f, 11, [](Site at) {
        Stain(at, {1.35f, 0.9f}, kSand.Shaded(at.Luck().Chance(0.5f) ? 0.94f : 1.05f), 1);
    });
    grounds.Scatter(3, 0.1f, 6, [](Site at) {
        at.Shadowless().Turn({{at.Luck().Between(0.1f, 0.18f), 0}, {0, 0.08f}}, 4, kClay);
    });
    grounds.Scatter(3.7f, 0.2f, 6, [](Site at) { GrassTuft(at, kDryGrass); });
}

void Build(Site place, const PlaceRoutes& routes) {
    Terrain(place, {{-240, -240}, {240, 240}}, kSand, 0.045f);
    Village(place);
    Oasis(place.At(15, 35, 20));
    GuardPost(place.At(7, 25, 10).Mirrored(), kDarkWood, kBurlap, kSaffron);
    Camp(place);
    Frontier(place.At(-7, -35, 215));
    // The only step that uses the routes; the areas before it stand at fixed positions, so a
    // changed route does not move them.
    Dress({place, routes});

    Around(place, 16, 56, 68, Outcrop);
    Around(place.Distant(), 18, 88, 115, [](Site at) { at.Lump({24, at.Luck().Between(4, 9), 12}, kSand); });
    // A mesa 150 m from the viewer is (150 - 22) / (240 - 22), or 59 percent, of the way from
    // `fogStart` to `fogEnd`, and one at 210 m is 86 percent. Changing the fog range changes how
    // far they fade.
    Around(place.Distant(), 16, 150, 210, [](Site at) {
        Mesa(at, {at.Luck().Between(18, 36), at.Luck().Between(26, 56), 24}, Color::Hex(0xC9714A),
             Color::Hex(0xE8A873));
    });
    Clouds(place, 14, kWhite, Color::Hex(0xD3E6F2));
}

}  // namespace

// `toSun` points from the ground to the sun, about 50 degrees up on the -z side, and is normalized
// because the three numbers alone are slightly longer than 1. The postcard looks along the street
// from z = -25 to the gate at z = -5, so moving the gate or the houses changes that picture.
Place Desert() {
    return {.name = "Desert",
            .routesFile = "desert.json",
            .look = {.skyTop = Color::Hex(0x2F8FD8),
                     .skyHorizon = Color::Hex(0xD9ECE8),
                     .skyGround = Color::Hex(0xD8BC8C),
                     .fogColor = Color::Hex(0xE6E2CC),
                     .fogStart = 22,
                     .fogEnd = 240,
                     .toSun = glm::normalize(Vec3(0.42f, 0.78f, -0.5f)),
                     .sunColor = {0.48f, 0.4f, 0.18f},
                     .skyLight = {0.69f, 0.71f, 0.88f},
                     .groundLight = {1, 0.88f, 0.8f}},
            .postcard = Camera::LookingAt({-19, 7.2f, -25}, {-20.3f, 5.6f, 5}, 50),
            .build = Build};
}

}  // namespace bake

#include "bake/places/locations/streets.h"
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
constexpr Color kWalls[] = {kMud, kLime, Color::Hex(0xE8BF88), kClay, kMud};

constexpr float kStorey = 3.4f;

void Window(Site wall, Vec2 foot) {
    const bool hasShutters = wall.Luck().Chance(0.55f);
    wall.Panel(foot + Vec2(0, 0.5f), hasShutters ? Vec2(1.45f, 0.95f) : Vec2(1, 1.35f), hasShutters ? kTeal : kLime);
    wall.Panel(Archway(foot, {0.66f, 1.02f}), kGloom, 2);
}

void Door(Site wall) {
    wall.Panel(Archway({0, 0}, {1.7f, 2.5f}), kLime, 2);
    wall.Panel(Archway({0, 0}, {1.25f, 2.25f}), kTeal.Shaded(0.85f), 3);
    wall.Panel({0, 1.1f}, {0.05f, 2.2f}, kGloom, 4);
}

/// Where the plaster has come off.
void BareBricks(Site wall, Vec2 at, Color plaster) {
    for (const Vec2& brick : {Vec2(0, 0), Vec2(0.5f, 0), Vec2(0.22f, 0.22f)})
        wall.Panel(at + brick, {0.44f, 0.17f}, plaster.Shaded(0.82f));
}

void Rug(Site wall, Vec2 centre, Color color) {
    wall.Panel(centre, {1.2f, 1.7f}, color, 2);
    wall.Panel({centre + Vec2(0, 0.6f), centre + Vec2(0.4f, 0), centre - Vec2(0, 0.6f), centre - Vec2(0.4f, 0)}, kLime,
               3);
}

void MudBlock(Site site, Vec3 size, Color plaster) {
    site.Walkable().Mottled(0.05f).Box({0, 0, size.z / 2}, size, plaster);
    Parapet(site, size, Lerp(plaster, kLime, 0.45f));
    Spread(size.x - 1, 2, [&](float x) {
        site.Shadowless().Box({x, size.y - 0.5f, -0.22f}, {0.16f, 0.16f, 0.44f}, kDarkWood);
    });
    site.EachWall(size, [&](Site wall, float width) {
        wall.Panel({0, 0.3f}, {width, 0.6f}, plaster.Shaded(0.84f));
        BareBricks(wall, {-width / 2 + 0.3f, wall.Luck().Between(2.5f, size.y - 0.8f)}, plaster);
        for (float y = kStorey + 1; y < size.y - 1.5f; y += kStorey)
            Spread(width - 1, 2.6f, [&](float x) { Window(wall, {x, y}); });
    });
}

void House(Site site, float width, int storeys) {
    const Vec3 size{width, storeys * kStorey, 7};
    if (site.Luck().Chance(0.5f)) site = site.Mirrored();
    MudBlock(site, size, site.Luck().Pick(kWalls));
    Door(site.At(width * 0.2f, 0));
    Window(site, {width * -0.22f, 1.2f});
    for (const Site& flank : site.At(0, 2.5f).Flanks(width)) Window(flank, {0, 1.2f});
    if (site.Luck().Chance(0.6f))
        Awning(site.Up(2.85f).At(width * 0.2f, 0), 2.7f, 1.2f, site.IsMirrored() ? kTeal : kSaffron, kLime);
}

/// A long low house at the end of a street, with a roof to fight from.
void RoofTerrace(Site site, Color plaster, Color cloth) {
    MudBlock(site, {11.7f, kStorey, 7}, plaster);
    Door(site.At(-1.4f, 0));
    Awning(site.Up(2.8f).At(1.9f, 0), 3.2f, 0.9f, cloth, kLime);
    site.Panel({1.9f, 1.5f}, {2.5f, 1.3f}, kDarkWood);
    Rug(site, {-3.3f, 1.7f}, cloth);
    Window(site, {4.7f, 1.2f});
    const Site stairHead = site.Up(kStorey).At(-3.2f, 2.2f).OneShadow();
    stairHead.Box({0, 0, 1}, {2.6f, 2.3f, 2}, plaster);
    stairHead.Box({0, 2.3f, 1}, {2.9f, 0.18f, 2.3f}, kLime);
    stairHead.Panel(Archway({0.2f, 0}, {0.9f, 1.9f}), kGloom);
    site.Up(kStorey).At(3.4f, 3).Turn({{0.95f, 0}, {0.95f, 2}, {0, 2.3f}}, 8, kTeal);
}

void Dome(Site site, float radius, Color color) {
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
            for (const float leg : {3.8f, 6.2f})
                side.Bar({x * leg, 0, 0}, {x * leg, kDeckHeight + 3.1f, 0}, 0.22f, kDarkWood);
            side.Shadowless().Bar({x * 3.8f, 2.4f, 0}, {x * 2.6f, kDeckHeight - 0.2f, 0}, 0.13f, kWood);
            side.Box({x * 5, kDeckHeight, 0.05f}, {2.4f, 2.1f, 0.1f}, kWood);
            for (const float y : {0.5f, 1.05f, 1.6f}) side.Panel({x * 5, kDeckHeight + y}, {2.4f, 0.05f}, kDarkWood);
        }
    }
    for (const float x : {-5, 5}) site.Taper({x, kDeckHeight + 3.1f, 0}, {3.8f, 1.2f, 3.6f}, {0.3f, 0.3f}, kTeal);
    Flag(site.At(-5, 0).Up(kDeckHeight + 4.2f), 2.2f, kSaffron);
}

void Jars(Site site) {
    const auto jar = [](Site at, Color glaze) {
        at.Turn({{0.2f, 0}, {0.42f, 0.5f}, {0.17f, 0.78f}, {0.23f, 0.88f}, {0, 0.82f}}, 6, glaze);
    };
    jar(site.At(-0.75f, 0.1f), kClay);
    jar(site.At(0, -0.1f).Scaled(0.8f), kTeal);
    jar(site.At(0.7f, 0.05f).Scaled(0.95f), kClay);
}

void BrokenWall(Site site) {
    site.Add(Extrude({{-1.3f, 0}, {-1.3f, 0.85f}, {0.4f, 0.88f}, {1.3f, 0.4f}, {1.3f, 0}}, 0.45f, kClay));
    for (const Site& face : site.FrontAndBack(0.45f)) {
        BareBricks(face, {-0.8f, 0.15f}, kLime);
        BareBricks(face, {0.15f, 0.2f}, kClay);
    }
}

void MarketStall(Site site, Color cloth) {
    site.Box({0, 0, 0}, {1.7f, 0.85f, 1.1f}, kWood);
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
    for (const Vec2& at : {Vec2(0, 0), Vec2(0.25f, 0.2f), Vec2(-0.2f, 0.35f)})
        GrassTuft(site.At(at.x, at.y, at.y * 300), kDryGrass);
}

void Ground(const Street& street) {
    for (const float offset : {-0.75f, 0.75f}) street.MarkLane(offset, 0.3f, kSand.Shaded(0.9f), 2);
    street.Scatter(4, 0.4f, [](Site at) {
        Stain(at, {1.35f, 0.9f}, kSand.Shaded(at.Luck().Chance(0.5f) ? 0.94f : 1.05f), 1);
    });
    street.Foregrounds({Stones, [](Site at) { Crack(at, kSand); }, Planks, Scrub,
                        [](Site at) { Litter(at, kClay, kMud); }, FallenTyre, Stones});
    street.Scatter(3, 0.1f, [](Site at) {
        at.Shadowless().Turn({{at.Luck().Between(0.1f, 0.18f), 0}, {0, 0.08f}}, 4, kClay);
    });
    street.Scatter(3.7f, 0.2f, [](Site at) { GrassTuft(at, kDryGrass); });
}

void Frontages(const Street& street) {
    const bool isOdd = street.index % 2;
    RoofTerrace(street.Outer(0), kWalls[street.index], isOdd ? kSaffron : kTeal);
    RoofTerrace(street.Outer(44).Mirrored(), kWalls[street.index + 1], isOdd ? kTeal : kSaffron);
    House(street.Outer(53.8f, 0.5f), 7, 2);
    House(street.Outer(10.5f, 0.3f), 7, 2);
    House(street.Outer(22, 0.8f), 12, 1);
    House(street.Outer(34), 7, isOdd ? 1 : 2);
    House(street.Inner(9.7f), 7.2f, isOdd ? 2 : 1);
    House(street.Inner(22.5f, 0.7f), 13, isOdd ? 1 : 2);
    Palm(street.lane.At(-5.5f, 18.6f, -90), 8.6f);
    Palm(street.lane.At(5.5f, 25.4f, 90), 9.4f);
    Palm(street.Outer(isOdd ? 4.5f : 39.5f, 8), 11);
    Palm(street.Outer(isOdd ? 47 : -3.5f, 8.5f), 9.5f);
}

/// What stands behind the roofs that close each street.
void Landmarks(const std::array<Street, 4>& streets) {
    Watchtower(streets[0].Outer(1, 11), 9, kDarkWood, kWood, kTeal);
    WindTower(streets[0].Outer(42, 10), 14, kLime);
    DomedHall(streets[1].Outer(-1, 9));
    WindTower(streets[1].Outer(7, 9), 17, kMud);
    Watchtower(streets[1].Outer(45, 11), 9.5f, kDarkWood, kBurlap, kClay);
    WaterTower(streets[2].Outer(1, 12));
    DomedHall(streets[2].Outer(44, 11));
    WindTower(streets[3].Outer(-2, 9), 15, kClay);
    House(streets[3].Outer(4, 10), 7, 3);
    Lattice(streets[3].Outer(46, 12), 22, 3, 0.4f, 8, kClay);
    House(streets[3].Outer(40, 9), 7, 3);
}

void Build(Site place) {
    Terrain(place, {{-240, -240}, {240, 240}}, kSand, 0.045f);
    const Cover cover{.low = {[](Site at) { Sandbags(at, kBurlap); }, [](Site at) { LowCrates(at, kWood); }, BrokenWall,
                              [](Site at) { Barrels(at, kTeal, kClay); }, Jars},
                      .tall = {[](Site at) { MarketStall(at, kTeal); }, [](Site at) { CrateStack(at, kOlive); },
                               [](Site at) { MarketStall(at, kSaffron); }, [](Site at) { CrateStack(at, kWood); }},
                      .big = {[](Site at) { Truck(at, kOlive, kBurlap); }, [](Site at) { Van(at, kTeal, kSaffron); },
                              [](Site at) { Tanker(at, kClay, kLime); }}};
    const std::array<Street, 4> streets{{{place, 0, false}, {place, 1, true}, {place, 2, false}, {place, 3, false}}};
    for (const Street& street : streets) {
        Ground(street);
        Frontages(street);
        street.Furnish(cover);
    }
    TownGate(streets[0].Halfway(), kMud, kLime, Battlements);
    Checkpoint(streets[1].Halfway());
    TownGate(streets[2].Halfway(), kLime, kTeal, [](Site top) { Dome(top, 1.45f, kSaffron); });
    Checkpoint(streets[3].Halfway());
    Landmarks(streets);

    AroundHorizon(place, 16, 150, 210, [](Site at) {
        Mesa(at, {at.Luck().Between(18, 36), at.Luck().Between(38, 66), 24}, Color::Hex(0xC9714A),
             Color::Hex(0xE8A873));
    });
    Clouds(place, 14, kWhite, Color::Hex(0xD3E6F2));
}

}  // namespace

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
            .postcard = Camera::LookingAt({-21, 7.2f, -20}, {-22.3f, 5.6f, 10}, 50),
            .build = Build};
}

}  // namespace bake

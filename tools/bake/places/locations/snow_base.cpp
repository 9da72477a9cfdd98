/*
 * Builds a snowbound air base by day, from a radar station in the middle to the hangars, depot,
 * forest edge, barracks and gate around it. Build makes two sites from one: the bare one for
 * terrain, mountains and clouds, and one topped with snow that is handed to the zones, so the
 * props below inherit their snow without asking for it. The zones place buildings at fixed
 * coordinates, and Dress then fills the grounds along the routes. SnowBase passes Build on in a
 * Place with the sky, fog and light.
 */
#include <cmath>

#include "bake/places/locations/grounds.h"
#include "bake/places/place.h"
#include "bake/places/props/clutter.h"
#include "bake/places/props/nature.h"
#include "bake/places/props/palette.h"
#include "bake/places/props/sheds.h"
#include "bake/places/props/structures.h"
#include "bake/places/props/vehicles.h"

namespace bake {
namespace {

using namespace palette;

constexpr Color kSnow = Color::Hex(0xF1F5FA);
constexpr Color kSlush = Color::Hex(0xC3CEDC);
constexpr Color kSignalRed = Color::Hex(0xC93D36);
constexpr Color kSlate = Color::Hex(0x6C7F92);
constexpr Color kPineGreen = Color::Hex(0x56756A);

constexpr Livery kRedHut{kSignalRed, kOffWhite, kSlate, 0.5f};
constexpr Livery kBunker{Color::Hex(0xA9B4BE), kSignalRed, kSlate, 0.5f};
constexpr Livery kWhiteHut{Color::Hex(0xDDE3E8), kSlate, kSignalRed, 0.4f};

void Hangar(Site site, float width, int number) {
    constexpr int kFacets = 7;
    constexpr float kDepth = 14;
    // Walks half a circle from right to left in seven facets, which takes eight points. The odd
    // number gives a flat facet at the top and no ridge. The scale lets the shell, ribs and front
    // share one shape: at width 17 and scale 1 the arch is 8.5 to each side and about 8.7 high.
    const auto arch = [&](float scale) {
        Outline outline;
        for (int i = 0; i <= kFacets; ++i) {
            const float angle = kPi * i / kFacets;
            outline.push_back(Vec2(std::cos(angle), std::sin(angle) * 1.05f) * width * scale / 2.0f);
        }
        return outline;
    };
    const Site shell = site.OneShadow();
    shell.At(0, kDepth / 2 + 0.3f).Add(Extrude(arch(0.97f), kDepth, kSlate));
    // The ribs have the full scale and the shell 0.97, so they stand out from it, by about 0.25 at
    // width 17. The first rib fills the 0.3 that the shell is set back and frames the front.
    for (const float z : {0.25f, kDepth / 2}) shell.At(0, z).Add(Extrude(arch(1), 0.5f, kSignalRed));
    // Doors, stripes and number are shares of the width, so they fit hangars of other sizes. A
    // width of 17 gives doors of 9.52 by 4.76.
    const Vec2 doors = Vec2(0.56f, 0.28f) * width;
    site.Panel(arch(0.9f), Color::Hex(0xB8C3CD));
    // The front's panels lie in one plane, so the last number orders them: doors on 2 over the
    // pale arch, and their seams on 3 over the doors.
    site.Panel({0, doors.y / 2}, doors, kSlate, 2);
    Spread(doors.x, 1.4f, [&](float x) { site.Panel({x, doors.y / 2}, {0.07f, doors.y}, kDarkSteel, 3); });
    HazardStripes(site, {0, doors.y + 0.2f}, {doors.x, 0.4f}, kOffWhite, kSignalRed, 2);
    Stencil(site, {0, width * 0.38f}, width * 0.09f, number, kSignalRed, 2);
}

void RadarDish(Site site) {
    site.Taper({0, 0, 0}, {5, 10, 5}, {2.6f, 2.6f}, kBunker.wall);
    site.Box({0, 10, 0}, {3.6f, 0.6f, 3.6f}, kSignalRed);
    site.Box({0, 10.6f, 0}, {1.4f, 2.6f, 1.4f}, kSlate);
    // Topped(kClear) takes off the snow that the site brings along, which would otherwise lie on
    // the tilted dish. The mount ends at 13.2, a little below the dish's centre at 13.6.
    const Site dish = site.Topped(kClear).Up(13.6f).At(0, -0.7f).Tilted({-62, 25, 0}).OneShadow();
    // The three profiles form one path: out along the back, inwards over the red rim, and down the
    // bowl to the centre. Each starts where the last one ended, and the order should be kept, as
    // the bowl is seen from inside.
    dish.Turn({{0, -0.4f}, {2.8f, 0.3f}, {5.2f, 1.7f}}, 12, kSlush);
    dish.Turn({{5.2f, 1.7f}, {4.6f, 1.35f}}, 12, kSignalRed);
    dish.Turn({{4.6f, 1.35f}, {2.6f, 0.4f}, {0, 0}}, 12, kSnow);
    // Three struts rise from just above the bowl, at radius 4.4, and meet at 4.6 on the axis,
    // inside the box that hangs there.
    for (const float turn : {0, 120, 240})
        dish.Shadowless().At(0, 0, turn).Bar({0, 1.3f, 4.4f}, {0, 4.6f, 0}, 0.12f, kDarkSteel);
    dish.Shadowless().Box({0, 4.3f, 0}, {0.6f, 0.7f, 0.6f}, kSignalRed);
}

void Radome(Site site) {
    site.Turn({{3.4f, 0}, {3.2f, 7}}, 8, kBunker.wall);
    site.Turn({{3.2f, 7}, {4, 7.4f}, {4, 8.4f}, {0, 8.4f}}, 8, kSignalRed);
    // The sphere's lowest point is at 7.1, below the cap's top at 8.4, so it sinks into the cap
    // and no gap shows.
    site.Up(11.2f).Add(Sphere(4.1f, 10, 6, kSnow));
}

void ControlTower(Site site) {
    site = site.OneShadow();
    // Four bands of 2.8 end at 11.2, where the cab's profile starts. Another number or height of
    // bands means moving the cab, its windows, the roof and the mast as well.
    for (int band = 0; band < 4; ++band)
        site.Box({0, band * 2.8f, 0}, {3.6f, 2.8f, 3.6f}, band % 2 ? kSignalRed : kOffWhite);
    site.Turn({{0, 11.2f}, {2, 11.2f}, {3.3f, 11.8f}, {3.3f, 12.6f}}, 8, kSlate);
    site.Turn({{3.2f, 12.6f}, {3.7f, 14.2f}}, 8, Color::Hex(0x7CC0DC));
    site.Turn({{0, 14.2f}, {4.1f, 14.2f}, {4.1f, 14.6f}, {0, 15.4f}}, 8, kSlate);
    site.Bar({0, 15, 0}, {0, 19, 0}, 0.085f, kSignalRed);
}

void RadioMast(Site site) {
    for (int section = 0; section < 3; ++section) {
        // Each section is as wide at its foot as the one below is at its top: 3.2 to 2.2, 2.2 to
        // 1.2, 1.2 to 0.2. A fourth would end at a width below zero.
        Lattice(site.Up(section * 8.0f), 8, 3.2f - section, 2.2f - section, 3, section % 2 ? kOffWhite : kSignalRed);
    }
    site.Pipe({0.9f, 14, -0.7f}, {0.9f, 14, -1.3f}, 0.9f, kOffWhite, 8);
}

void Fence(Site site, float length) {
    Spread(length, 2.6f, [&](float x) { site.Bar({x, 0, 0}, {x, 2.2f, 0}, 0.085f, kDarkSteel); });
    for (const float y : {0.5f, 1.0f, 1.5f, 2.0f}) site.Bar({-length / 2, y, 0}, {length / 2, y, 0}, 0.03f, kSlate);
    Spread(length, 8, [&](float x) { site.Panel({x, 1.25f}, {0.8f, 0.55f}, kSignalRed, 2); });
}

// The step is the width shared by the count, so 38 and 8 plant a tree about every 4.75.
void Grove(Site site, float width, int count) {
    Spread(width, width / count, [&](float x) {
        // The setback is drawn in its own statement, before the height. Inside one call the order
        // of the two draws would be left to the compiler.
        const Site root = site.At(x, site.Luck().Between(0, 4));
        Pine(root, site.Luck().Between(7.5f, 12.5f), kSnow);
    });
}

void Footprints(Site site) {
    const Site trail = site.At(0, 0, site.Luck().Between(30, 150));
    // Six steps of 0.36 run from -0.9 to 0.9, which centres the trail on its site, with left and
    // right feet in turn.
    for (int step = 0; step < 6; ++step)
        trail.Mark({step % 2 ? 0.1f : -0.1f, step * 0.36f - 0.9f}, {0.12f, 0.26f}, kSlush.Shaded(0.92f), 4);
}

void SnowyRock(Site site) {
    site.Turn({{0.3f, 0}, {0.24f, 0.1f}, {0, 0.16f}}, 5, kSlate);
    site.At(0.42f, 0.2f).Turn({{0.14f, 0}, {0.11f, 0.07f}, {0, 0.1f}}, 4, kSlate);
}

/// A hangar, and stores in front of it that soldiers climb onto.
void SupplyHangar(Site site, int number) {
    Hangar(site.At(0, 5), 17, number);
    for (const float z : {0.2f, 2.6f}) Container(site.At(0, z), kPineGreen.Shaded(1.25f));
    // The crates stand between the centres of the two containers, at 0.2 and 2.6, and so rest on
    // both.
    CrateStack(site.At(0, 1.2f).Up(kContainerHeight), kWood);
}

/// In the middle of the base, and in sight from all round it.
void RadarStation(Site place) {
    Blockhouse(place.At(0, -9), kRedHut);
    Blockhouse(place.At(0, 13, 180), kBunker);
    RadarDish(place.At(0, 2).Scaled(0.85f));
    for (const float x : {-11, 11}) {
        place.At(x, 2).Lump({4.5f, 4, 7}, Color::Hex(0x8E9CAC), 7);
        Pine(place.At(x * 1.05f, 10), 10, kSnow);
    }
}

/// The runway goes north past the hangars.
void Airfield(Site place) {
    SupplyHangar(place.At(-33, -2, -90), 7);
    Hangar(place.At(-39, 15, -90), 13, 11);
    Hangar(place.At(-39, -19, -90), 13, 12);
    GuardPost(place.At(-26, 25, -40).Mirrored(), kSlate, kOffWhite, kSignalRed);
    ControlTower(place.At(-17, 56));
    Radome(place.At(-56, 33));
    const Site runway = place.At(-23, 20);
    runway.Mark({0, 0}, {13, 84}, Color::Hex(0xCBD5E2), 1);
    // The dashes need a higher layer than the runway's 1 to show on it.
    Spread(84, 7, [&](float z) { runway.Mark({-3, z}, {0.35f, 3.4f}, kSnow, 3); });
}

void FuelDepot(Site site) {
    Footbridge(site, kSignalRed, kOffWhite);
    for (const float x : {-11, -2, 8}) StorageTank(site.At(x, 10), 3.8f, 8.5f, kOffWhite, kSignalRed);
    for (const float y : {0.5f, 1.0f}) site.Pipe({-14, y, 5}, {12, y, 5}, 0.17f, kSignalRed, 4);
}

void ForestEdge(Site place) {
    GuardPost(place.At(30, 14, 65), kDarkWood, kSignalRed, kSlate);
    // The fence and the grove share a turn of 75 degrees, which keeps the trees in line with the
    // fence. Turn them together.
    Fence(place.At(36, 16, 75), 36);
    Grove(place.At(39, 17, 75), 38, 8);
    Watchtower(place.At(36, 4), 8, kDarkSteel, kSignalRed, kSlate);
    RadarDish(place.At(48, 52, 20));
}

void Barracks(Site place) {
    Blockhouse(place.At(29, -15, 125), kWhiteHut);
    Warehouse(place.At(24, -29, 160), {8, 3.4f, 10}, kRedHut);
    Warehouse(place.At(37, -6, 90), {8, 3.4f, 10}, kRedHut);
    RadioMast(place.At(35, -40));
    Grove(place.At(3, -35, 180), 24, 5);
}

void MainGate(Site site) {
    Gateway(site, 7.4f, kBunker.wall, kSignalRed);
    for (const float side : {-1, 1}) {
        site.Taper({side * 5, 7.75f, 0}, {3.6f, 1, 4.2f}, {1, 1.4f}, kSnow);
        // Eleven long and centred 12 out, each fence runs from 6.5 to 17.5, which leaves the
        // opening between them to the gateway.
        Fence(site.At(side * 12, 0), 11);
        Grove(site.At(side * 11, 8), 12, 3);
    }
}

void Dress(Grounds grounds) {
    grounds.Furnish(
        {.low = {[](Site at) { RoadBlock(at, kSignalRed); }, [](Site at) { LowCrates(at, kPineGreen); },
                 [](Site at) { Barrels(at, kSignalRed, kSlate); }, [](Site at) { Sandbags(at, Color::Hex(0xA8A490)); },
                 [](Site at) { Generator(at, Color::Hex(0xE0862E)); }},
         .tall = {[](Site at) { CrateStack(at, kPineGreen); }, [](Site at) { BlastWall(at, kSignalRed); },
                  [](Site at) { CrateStack(at, kWood); }},
         .big = {[](Site at) { Snowcat(at, kSignalRed); }, [](Site at) { Truck(at, kPineGreen, kSlush); },
                 [](Site at) { Tanker(at, kSlate, kOffWhite); }}});
    grounds.LineLane(38, 4, [](Site at) { Floodlight(at, 7.5f, kLamplight); });
    grounds.LineLane(15, 2, TrafficCone);
    // Two wheel tracks, each from 0.5 to 0.9 beside the lane's line, with 1 of untouched snow
    // between them.
    for (const float offset : {-0.7f, 0.7f}) grounds.MarkLane(offset, 0.4f, kSlush, 3);
    // SnowyRock is listed twice on purpose of share: it takes two of the five places in the list.
    grounds.Foregrounds({Footprints, SnowyRock, Planks, [](Site at) { Litter(at, kSlush, kSlate); }, SnowyRock});
    grounds.Scatter(4, 0.35f, 11, [](Site at) {
        // Chance picks between two whole colours, the first for about two stains in five, rather
        // than a blend.
        Stain(at, {1.3f, 0.8f}, Color::Hex(at.Luck().Chance(0.4f) ? 0xBFDAEA : 0xDFE7F2), 2);
    });
    grounds.Scatter(3.4f, 0.12f, 6, [](Site at) { GrassTuft(at, Color::Hex(0x8C7F6A)); });
}

void Build(Site bare, const PlaceRoutes& routes) {
    Terrain(bare, {{-240, -240}, {240, 240}}, kSnow, 0.025f);
    // Terrain comes from the bare site because it is snow already. What is drawn from here on
    // through place gets a snowy top unless it clears it, as RadarDish does.
    const Site place = bare.Topped(kSnow);
    RadarStation(place);
    Airfield(place);
    FuelDepot(place.At(6, 34, 10));
    ForestEdge(place);
    Barracks(place);
    MainGate(place.At(-24, -32, 210));
    Dress({place, routes});

    Around(place.Distant(), 26, 68, 88, [](Site at) { Grove(at, 11, 2); });
    // Mountains bring their own white and so use the bare site. They stand at 170 to 230, within
    // the terrain's edge at 240 and far behind the ring of trees.
    Around(bare.Distant(), 16, 170, 230,
           [](Site at) { Mountain(at, 75, at.Luck().Between(65, 115), Color::Hex(0x5E7490), kWhite); });
    Clouds(bare, 20, Color::Hex(0xD3DCE7), Color::Hex(0xA9B7CA));
}

}  // namespace

Place SnowBase() {
    // The sky has one colour at the horizon and below it, so no line shows where they meet. The
    // postcard is aimed at the middle of the base, where the radar station stands.
    return {.name = "SnowBase",
            .routesFile = "snow_base.json",
            .look = {.skyTop = Color::Hex(0x7F97B6),
                     .skyHorizon = Color::Hex(0xDDE4EC),
                     .skyGround = Color::Hex(0xDDE4EC),
                     .fogColor = Color::Hex(0xD3DDE9),
                     .fogStart = 16,
                     .fogEnd = 170,
                     .toSun = glm::normalize(Vec3(-0.5f, 0.68f, -0.54f)),
                     .sunColor = {0.29f, 0.24f, 0.15f},
                     .skyLight = {0.8f, 0.84f, 0.91f},
                     .groundLight = {0.86f, 0.88f, 0.94f}},
            .postcard = Camera::LookingAt({13, 4.5f, -29}, {0, 6.5f, 0}, 50),
            .build = Build};
}

}  // namespace bake

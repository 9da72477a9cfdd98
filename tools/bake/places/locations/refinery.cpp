/*
 * Builds a refinery at night from functions that draw on the Site they are given, so that larger
 * pieces are made by calling smaller ones on moved and turned sites. Build is the entry: it lays
 * the ground, places three zones at fixed coordinates, lets Dress fill the grounds along the
 * routes, and rings the place with distant works under stars and a moon. Refinery hands Build to
 * its caller inside a Place, together with the sky, fog and light. A prop's front is its negative
 * z side, so the turn of its site decides which way it faces.
 */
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

constexpr Color kAsphalt = Color::Hex(0x4E5466);
constexpr Color kShell = Color::Hex(0xCDD2D8);
constexpr Color kNavy = Color::Hex(0x4A6694);
constexpr Color kOrange = Color::Hex(0xE67E2A);
constexpr Color kRed = Color::Hex(0xD0503C);
constexpr Color kPipeGreen = Color::Hex(0x4E9C88);
constexpr Color kSodium = Color::Hex(0xFFC470);
// Red goes above 1 because this is the strength of a light and not the colour of a surface; the
// lamps themselves are drawn in kSodium. Weaker lights take a share of it through Shaded.
constexpr Color kSodiumPool{2.1f, 0.95f, 0.08f};
constexpr Color kBeacon = Color::Hex(0xFF4A3A);

constexpr Livery kPumpHouse{Color::Hex(0xAEB6C0), kNavy, kOrange, 0.8f};
constexpr Livery kControlRoom{Color::Hex(0x8498B4), kShell, kPipeGreen, 0.6f};

// Sets both the direction of the scene's light and the place of the moon. Its length is only close
// to 1, so Refinery normalizes it for the light.
constexpr Vec3 kToMoon{0.2f, 0.5f, 0.84f};

void SodiumLamp(Site site) {
    Floodlight(site, 6.4f, kSodium);
    site.Light({0, 4.6f, -3}, kSodiumPool, 8.5f);
}

void WallLamp(Site wall) {
    wall.Glowing().Box({0, 0, -0.12f}, {0.6f, 0.16f, 0.24f}, kSodium);
    wall.Light({0, 0.6f, -2}, kSodiumPool.Shaded(0.5f), 8);
}

// The shape reaches 0.2 below and above the site, so a caller that wants the bulb to rest on
// something must raise it by 0.2.
void Bulb(Site site, Color color) {
    site.Glowing().Turn({{0, -0.2f}, {0.2f, 0}, {0, 0.2f}}, 3, color);
}

/// A distillation column with its galleries, lit from below.
void Column(Site site, float radius, float height) {
    site.Turn({{radius, 0}, {radius, height}, {0, height + radius * 0.7f}}, 8, kShell);
    // Galleries go down from 1.5 under the top in steps of 4.5 and stop above 5, which keeps the
    // foot clear. A height of 16 gives 14.5, 10 and 5.5.
    for (float y = height - 1.5f; y > 5; y -= 4.5f) {
        site.Shadowless().Turn({{radius, y - 0.3f}, {radius + 0.7f, y}, {radius + 0.7f, y + 0.3f}}, 8, kOrange);
        // The turn grows with the height, so the pairs of lamps wind round the column: 159.5, 110
        // and 60.5 degrees for a height of 16. The depth is 0.1 less than the gallery's width,
        // which keeps the lamps just inside its edge.
        for (const Site& rail : site.At(0, 0, y * 11).Up(y + 0.6f).FrontAndBack(2 * radius + 1.3f)) Bulb(rail, kSodium);
    }
    site.Shadowless().Bar({radius + 0.35f, 0, -0.5f}, {radius + 0.35f, height, -0.5f}, 0.3f, kPipeGreen);
    Bulb(site.Up(height + radius * 0.7f + 0.2f), kBeacon);
    site.Light({-1, height * 0.5f, -radius - 2.5f}, kSodiumPool.Shaded(0.6f), height * 0.55f);
}

void FlareStack(Site site, float height) {
    Lattice(site, height - 3, 3.6f, 1.2f, 6, kOrange);
    site.Turn({{0.4f, 0}, {0.4f, height - 1}, {0.65f, height}}, 6, kShell);
    // The three parts of the flame share their rims, radius 1 at 1.1 and 0.75 at 2.4, so the
    // colours meet without a gap. A rim has to be changed in both parts. The tilt is applied once,
    // here, and bends the whole flame to one side.
    const Site flame = site.Up(height).Tilted({0, 0, -14}).Glowing();
    flame.Turn({{0.35f, 0}, {1, 1.1f}}, 5, Color::Hex(0xFFEE9C));
    flame.Turn({{1, 1.1f}, {0.75f, 2.4f}}, 5, Color::Hex(0xFFB032));
    flame.Turn({{0.75f, 2.4f}, {0, 4.8f}}, 5, Color::Hex(0xF5661E));
    site.Light({0, height + 1, -2}, kSodiumPool, 16);
}

void Chimney(Site site, float height) {
    constexpr int kBands = 6;
    site = site.OneShadow();
    // Gives the radius and height of a band's lower edge, which is also the upper edge of the band
    // below. Without the cast the division would be in whole numbers and hold the radius at 1.7 up
    // to the last rim. For a height of 24, rim(3) is a radius of 1.35 at 12.
    const auto rim = [&](int band) {
        return Vec2(Lerp(1.7f, 1.0f, static_cast<float>(band) / kBands), height * band / kBands);
    };
    for (int band = 0; band < kBands; ++band) site.Turn({rim(band), rim(band + 1)}, 8, band % 2 ? kRed : kShell);
    Bulb(site.At(0, -1.1f).Up(height).Scaled(1.5f), kBeacon);
    site.Light({1, height * 0.4f, -5}, kSodiumPool.Shaded(0.6f), 12);
}

// The sphere hangs 2 above the ground, and the belt, legs and beacon are worked out from that. A
// radius of 5 puts its middle at 7, its top at 12 and the beacon at 12.2.
void GasSphere(Site site, float radius) {
    site.Up(radius + 2).Add(Sphere(radius, 12, 6, kShell));
    site.Shadowless().Turn({{radius + 0.1f, radius + 1.7f}, {radius + 0.1f, radius + 2.3f}}, 12, kOrange);
    // Six legs, from 30 to 330 degrees, rise upright to the sphere's middle, where it is as wide
    // as the circle they stand on.
    for (float turn = 30; turn < 360; turn += 60)
        site.Shadowless().At(0, 0, turn).Bar({0, 0, radius}, {0, radius + 2, radius}, 0.35f, kNavy);
    Bulb(site.Up(2 * radius + 2.2f), kBeacon);
    site.Light({0, radius + 1, -radius - 3}, kSodiumPool.Shaded(0.7f), 10);
}

/// Pipes on trestles, along x.
void PipeRack(Site site, float length, float height) {
    // The height is where the pipes rest, not where their centres are: the two outer ones are
    // raised by 0.24, their own radius. The posts end 1 above it, and so hold the pipes in from
    // the sides.
    const Site pipes = site.Up(height).OneShadow();
    const auto pipe = [&](float y, float z, float radius, Color color) {
        pipes.Pipe({-length / 2, y, z}, {length / 2, y, z}, radius, color);
    };
    pipe(0.24f, -0.5f, 0.24f, kOrange);
    pipe(0.8f, 0, 0.36f, kShell);
    pipe(0.24f, 0.5f, 0.24f, kPipeGreen);
    for (const float x : {0.3f - length / 2, length / 2 - 0.3f}) {
        for (const float z : {-0.8f, 0.8f}) site.Shadowless().Bar({x, 0, z}, {x, height + 1, z}, 0.22f, kNavy);
        site.Shadowless().Bar({x, height - 0.1f, -0.8f}, {x, height - 0.1f, 0.8f}, 0.2f, kNavy);
    }
}

void ValveStation(Site site) {
    site = site.OneShadow();
    site.Pipe({-1.3f, 0.42f, 0}, {1.3f, 0.42f, 0}, 0.3f, kPipeGreen);
    for (const float x : {-1.05f, 1.05f}) site.Box({x, 0, 0}, {0.22f, 0.84f, 0.8f}, kSteel);
    site.Box({0, 0, 0}, {0.6f, 0.78f, 0.7f}, kShell);
    // The depth is that of the box above, 0.7, so the wheels lie on its front and back faces.
    for (const Site& wheel : site.Up(0.46f).FrontAndBack(0.7f)) {
        wheel.Panel(RegularOutline(0.25f, 8), kRed);
        wheel.Panel(RegularOutline(0.13f, 4), kGloom, 2);
    }
}

void Vessel(Site site) {
    site = site.OneShadow();
    // Each part starts at the radius and height where the one below ends, which makes one closed
    // body with an orange belt.
    site.Turn({{0.8f, 0}, {0.9f, 1.4f}}, 8, kShell);
    site.Turn({{0.9f, 1.4f}, {0.9f, 1.75f}}, 8, kOrange);
    site.Turn({{0.9f, 1.75f}, {0.9f, 2.3f}, {0, 2.8f}}, 8, kShell);
}

void SwitchCabinet(Site site) {
    site.Box({0, 0, 0}, {1.7f, 2.2f, 0.9f}, kNavy);
    for (const Site& door : site.FrontAndBack(0.9f)) {
        door.Panel({0, 1.1f}, {1.45f, 1.9f}, kNavy.Shaded(1.25f));
        door.Panel({{-0.22f, 0.9f}, {0.22f, 0.9f}, {0, 1.3f}}, kSafetyYellow, 2);
        door.Glowing().Panel({0, 1.7f}, {0.45f, 0.2f}, Color::Hex(0x6CE8D8), 2);
    }
}

/// An open steel floor over pumps, with vessels on it that soldiers come out from behind.
void ProcessDeck(Site site) {
    constexpr float kFloor = 3.3f;
    // A box is placed by its underside, so this one starts 0.35 below kFloor and its top is
    // exactly at 3.3, where the railing, vessels and ladder stand.
    site.Walkable().Box({0, kFloor - 0.35f, 3}, {11.7f, 0.35f, 6}, kOrange);
    Railing(site.Up(kFloor).At(0, 0.08f), 11.7f, kSafetyYellow);
    Spread(14.8f, 3.7f, [&](float x) { site.Box({x, 0, 0.25f}, {0.3f, kFloor - 0.35f, 0.3f}, kNavy); });
    site.Pipe({-4.6f, 1.3f, 3}, {1.2f, 1.3f, 3}, 1.1f, kShell, 8);
    site.Pipe({-5.8f, 2.5f, 1}, {5.8f, 2.5f, 1}, 0.2f, kPipeGreen);
    SwitchCabinet(site.At(3.6f, 2.4f));
    for (const float x : {-3.6f, 3.4f}) Vessel(site.Up(kFloor).At(x, 2.2f));

    // A pale wall behind, against which the soldiers stand out from the night.
    const Site back = site.At(0, 6);
    back.Box({0, 0, 0.5f}, {11.7f, 6.6f, 1}, kShell);
    back.Panel({0, 6.2f}, {11.7f, 0.4f}, kNavy);
    // From the deck at 3.3, a ladder of 3.3 ends at 6.6, the top of the wall. Its length and the
    // wall's height do not follow kFloor and must be changed with it.
    Ladder(back.At(1.4f, 0).Up(kFloor), 3.3f, kNavy);
    WallLamp(back.At(-1, 0).Up(5.7f));
    WallLamp(site.Up(kFloor - 0.5f));
}

void FarTank(Site site) {
    const float height = site.Luck().Between(6, 11);
    site.Turn({{7, 0}, {7, height}, {0, height + 1.5f}}, 8, kShell);
    site.Glowing().At(2, -7).Panel({0, height - 1}, {0.7f, 0.35f}, kSodium);
}

void FarWorks(Site site) {
    // The hall is at most 24 high and the towers at least 26, so the towers stand out above it.
    // The hall draws first; another order of draws would give other heights.
    Dice& dice = site.Luck();
    site.Box({0, 0, 0}, {22, dice.Between(12, 24), 10}, kNavy);
    for (const float x : {-8, 1, 7}) {
        const float height = dice.Between(26, 50);
        site.Taper({x, 0, -6}, {3, height, 3}, {1.8f, 1.8f}, kNavy);
        // A tower's front is at -7.5, so lights at -8 hang clear of it instead of being buried.
        site.Glowing().At(x, -8).Panel({0, height}, {0.7f, 0.7f}, kBeacon);
        site.Glowing().At(x, -8).Panel({0.5f, height * 0.7f}, {0.6f, 0.6f}, kSodium);
    }
}

/// Floodlit from the front, so that soldiers stand out against it.
void LitTank(Site site, float radius, float height, Color band) {
    StorageTank(site, radius, height, kShell, band);
    // The light follows the turn of the site, so the turn given to a tank picks the side that is
    // lit.
    site.Light({0, height * 0.55f, -radius - 3.5f}, kSodiumPool, 11);
}

void PumpHouse(Site site, const Livery& livery) {
    Blockhouse(site, livery);
    WallLamp(site.Up(3.05f));
    // Centres 9.2 apart leave 0.4 between tanks of radius 4.4. Above 4.6 they would cut into each
    // other.
    for (const float x : {-4.6f, 4.6f}) LitTank(site.At(x, 13), 4.4f, x < 0 ? 11 : 9, kOrange);
}

/// A gantry before two tanks, where road tankers are filled.
void LoadingRack(Site site) {
    Footbridge(site, kPipeGreen, kShell);
    Tanker(site.At(0.5f, 2.6f, 80), kRed, kShell);
    for (const float x : {-4.7f, 4.7f}) LitTank(site.At(x, 9), 4.5f, 10.5f, kPipeGreen);
}

/// The northern loop of the figure of eight goes round these.
void TankFarm(Site place) {
    LitTank(place.At(13, 17, 135), 5.5f, 10, kOrange);
    LitTank(place.At(19, 9, -40), 3.4f, 7, kNavy);
    Footbridge(place.At(0, 10), kOrange, kShell);
    GasSphere(place.At(-13, 22, -90), 5);
    ProcessDeck(place.At(3, 35, -15));
    FlareStack(place.At(6, 52), 15);
    LitTank(place.At(-6, 49), 5, 12, kNavy);
    PumpHouse(place.At(34, 28, 65), kPumpHouse);
    Column(place.At(18, 39), 1.6f, 16);
    PipeRack(place.At(35, 10, 90), 16, 3);
}

/// The southern loop goes round the power house.
void ProcessUnit(Site place) {
    OfficeBlock(place.At(-13.5f, -20.5f), {13, 8.6f, 13}, kControlRoom);
    Chimney(place.At(-12, -13), 26);
    ProcessDeck(place.At(-35, -1, -65));
    FlareStack(place.At(-54, -3, -90), 15);
    Column(place.At(-45, 11, -40), 1.9f, 17);
    Column(place.At(-41, 17, -40), 1.3f, 13);
    PumpHouse(place.At(-28, -35, 205), kControlRoom);
    GuardPost(place.At(8, -29, 120), kNavy, kShell, kOrange);
    GasSphere(place.At(17, -33, 120), 5);
    FlareStack(place.At(21, -52, 150), 16);
    LitTank(place.At(-2, -42, 180), 6, 16, kOrange);
}

/// The long road across the middle, under the pipes.
void PipeAlley(Site place) {
    Warehouse(place.At(-15, 4.5f), {15, 6.4f, 8}, kPumpHouse);
    LitTank(place.At(10.5f, -9, 135), 6, 14, kRed);
    GasSphere(place.At(24, -19, 110), 4);
    // The quarter turn makes the pipes run along z. At 7.6 they pass over the road, while the rack
    // in TankFarm lies at 3.
    PipeRack(place.At(-14, -1, 90), 11, 7.6f);
    LoadingRack(place.At(32, -7, 140));
    for (const float x : {34, 40}) Chimney(place.At(x, -32, 160), 24);
    Column(place.At(52, -9, 110), 1.8f, 16);
}

void Dress(Grounds grounds) {
    // Props that need more than a Site are wrapped to fix their colours, so that the entries of a
    // list can be called alike.
    grounds.Furnish(
        {.low = {ValveStation, [](Site at) { Barrels(at, kOrange, kNavy); }, [](Site at) { RoadBlock(at, kOrange); },
                 [](Site at) { Generator(at, kSafetyYellow); }, [](Site at) { PipeStack(at, kShell); }},
         .tall = {Vessel, SwitchCabinet, [](Site at) { BlastWall(at, kOrange); }},
         .big = {[](Site at) { Tanker(at, kOrange, kShell); }, Forklift, [](Site at) { Van(at, kNavy, kOrange); }}});
    grounds.LineLane(24, 3.6f, SodiumLamp);
    grounds.Floodlight(kSodiumPool.Shaded(0.85f));
    // The lines are 1.3 to either side of the lane's own line. Their layer, 2, is above the 1 of
    // the stains below.
    for (const float offset : {-1.3f, 1.3f}) grounds.MarkLane(offset, 0.13f, kSafetyYellow, 2);
    grounds.Foregrounds({[](Site at) { Drain(at, kAsphalt); }, [](Site at) { Crack(at, kAsphalt); },
                         [](Site at) { Manhole(at, kAsphalt); }, FallenTyre});
    grounds.Scatter(4, 0.3f, 8, [](Site at) {
        // Each stain draws its own shade, between 0.72 and 0.9 of the asphalt, so it is darker
        // than the ground but seldom like its neighbour.
        Stain(at, {1.3f, 0.75f}, kAsphalt.Shaded(at.Luck().Between(0.72f, 0.9f)), 1);
    });
}

void Build(Site place, const PlaceRoutes& routes) {
    Terrain(place, {{-240, -240}, {240, 240}}, kAsphalt, 0.05f);
    TankFarm(place);
    ProcessUnit(place);
    PipeAlley(place);
    Dress({place, routes});

    Around(place.Distant(), 22, 66, 80, FarTank);
    Around(place.Distant(), 16, 120, 170, FarWorks);
    Stars(place, 200);
    // Cutting y by a fifth draws the moon at about 25 degrees above the horizon, while its light
    // comes from about 30. The heading stays the same, so shadows still fall away from the disc.
    SkyDisc(place, kToMoon * Vec3(1, 0.8f, 1), 1.7f, Color::Hex(0xEEF2FF), Color::Hex(0x30407A));
}

}  // namespace

Place Refinery() {
    // Designated initializers have to keep the order in which Place declares its members. The
    // postcard looks from the south over the tank farm to its process deck and flare stack, so
    // moving those changes the picture.
    return {.name = "Refinery",
            .routesFile = "refinery.json",
            .look = {.skyTop = Color::Hex(0x070D24),
                     .skyHorizon = Color::Hex(0x2C3866),
                     .skyGround = Color::Hex(0x121829),
                     .fogColor = Color::Hex(0x1F2A4C),
                     .fogStart = 20,
                     .fogEnd = 170,
                     .toSun = glm::normalize(kToMoon),
                     .sunColor = {0.24f, 0.26f, 0.28f},
                     .skyLight = {0.95f, 0.88f, 0.82f},
                     .groundLight = {1.15f, 0.9f, 0.66f}},
            .dimming = {0.3f, 0.38f, 0.6f},
            .postcard = Camera::LookingAt({1, 4.2f, 16}, {4, 8.5f, 45}, 52),
            .build = Build};
}

}  // namespace bake

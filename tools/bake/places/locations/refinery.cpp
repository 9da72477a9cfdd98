#include "bake/places/locations/streets.h"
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

constexpr Color kAsphalt = Color::Hex(0x98A0AE);
constexpr Color kShell = Color::Hex(0xCDD2D8);
constexpr Color kNavy = Color::Hex(0x4A6694);
constexpr Color kOrange = Color::Hex(0xE67E2A);
constexpr Color kRed = Color::Hex(0xD0503C);
constexpr Color kPipeGreen = Color::Hex(0x4E9C88);
constexpr Color kSodium = Color::Hex(0xFFC470);
constexpr Color kSodiumPool{1.6f, 0.76f, 0.02f};
constexpr Color kBeacon = Color::Hex(0xFF4A3A);

constexpr Livery kPumpHouse{Color::Hex(0xAEB6C0), kNavy, kOrange, 0.8f};
constexpr Livery kControlRoom{Color::Hex(0x8498B4), kShell, kPipeGreen, 0.6f};

constexpr Vec3 kToMoon{0.2f, 0.5f, 0.84f};

void SodiumLamp(Site site) {
    Floodlight(site, 6.4f, kSodium);
    site.Light({0, 4.6f, -3}, kSodiumPool, 10.5f);
}

void WallLamp(Site wall) {
    wall.Glowing().Box({0, 0, -0.12f}, {0.6f, 0.16f, 0.24f}, kSodium);
    wall.Light({0, 0.6f, -2}, kSodiumPool.Shaded(0.5f), 8);
}

void Bulb(Site site, Color color) {
    site.Glowing().Turn({{0, -0.2f}, {0.2f, 0}, {0, 0.2f}}, 3, color);
}

/// A distillation column with its galleries, lit from below.
void Column(Site site, float radius, float height) {
    site.Turn({{radius, 0}, {radius, height}, {0, height + radius * 0.7f}}, 8, kShell);
    for (float y = height - 1.5f; y > 5; y -= 4.5f) {
        site.Shadowless().Turn({{radius, y - 0.3f}, {radius + 0.7f, y}, {radius + 0.7f, y + 0.3f}}, 8, kOrange);
        for (const Site& rail : site.At(0, 0, y * 11).Up(y + 0.6f).FrontAndBack(2 * radius + 1.3f)) Bulb(rail, kSodium);
    }
    site.Shadowless().Bar({radius + 0.35f, 0, -0.5f}, {radius + 0.35f, height, -0.5f}, 0.3f, kPipeGreen);
    Bulb(site.Up(height + radius * 0.7f + 0.2f), kBeacon);
    site.Light({-1, height * 0.5f, -radius - 2.5f}, kSodiumPool.Shaded(0.6f), height * 0.55f);
}

void FlareStack(Site site, float height) {
    Lattice(site, height - 3, 3.6f, 1.2f, 6, kOrange);
    site.Turn({{0.4f, 0}, {0.4f, height - 1}, {0.65f, height}}, 6, kShell);
    const Site flame = site.Up(height).Tilted({0, 0, -14}).Glowing();
    flame.Turn({{0.35f, 0}, {1, 1.1f}}, 5, Color::Hex(0xFFEE9C));
    flame.Turn({{1, 1.1f}, {0.75f, 2.4f}}, 5, Color::Hex(0xFFB032));
    flame.Turn({{0.75f, 2.4f}, {0, 4.8f}}, 5, Color::Hex(0xF5661E));
    site.Light({0, height + 1, -2}, kSodiumPool, 16);
}

void Chimney(Site site, float height) {
    constexpr int kBands = 6;
    site = site.OneShadow();
    const auto rim = [&](int band) {
        return Vec2(Lerp(1.7f, 1.0f, static_cast<float>(band) / kBands), height * band / kBands);
    };
    for (int band = 0; band < kBands; ++band) site.Turn({rim(band), rim(band + 1)}, 8, band % 2 ? kRed : kShell);
    Bulb(site.At(0, -1.1f).Up(height).Scaled(1.5f), kBeacon);
    site.Light({1, height * 0.4f, -5}, kSodiumPool.Shaded(0.6f), 12);
}

void GasSphere(Site site, float radius) {
    site.Up(radius + 2).Add(Sphere(radius, 12, 6, kShell));
    site.Shadowless().Turn({{radius + 0.1f, radius + 1.7f}, {radius + 0.1f, radius + 2.3f}}, 12, kOrange);
    for (float turn = 30; turn < 360; turn += 60)
        site.Shadowless().At(0, 0, turn).Bar({0, 0, radius}, {0, radius + 2, radius}, 0.35f, kNavy);
    Bulb(site.Up(2 * radius + 2.2f), kBeacon);
    site.Light({0, radius + 1, -radius - 3}, kSodiumPool.Shaded(0.7f), 10);
}

/// Pipes on trestles, along x.
void PipeRack(Site site, float length, float height) {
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
    for (const Site& wheel : site.Up(0.46f).FrontAndBack(0.7f)) {
        wheel.Panel(RegularOutline(0.25f, 8), kRed);
        wheel.Panel(RegularOutline(0.13f, 4), kGloom, 2);
    }
}

void Vessel(Site site) {
    site = site.OneShadow();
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

/// Closes a street with an open steel floor over pumps, with vessels on it that soldiers come out from behind.
void ProcessDeck(Site site) {
    constexpr float kFloor = 3.3f;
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
    Ladder(back.At(1.4f, 0).Up(kFloor), 3.3f, kNavy);
    WallLamp(back.At(-1, 0).Up(5.7f));
}

/// Fills the block in the middle of the works.
void PowerHouse(Site site) {
    OfficeBlock(site.At(0, -7), {14, 9, 14}, kControlRoom);
    Chimney(site.At(3, 2), 26);
}

void FarWorks(Site site) {
    Dice& dice = site.Luck();
    site.Box({0, 0, 0}, {22, dice.Between(12, 24), 10}, kNavy);
    for (const float x : {-8, 1, 7}) {
        const float height = dice.Between(26, 50);
        site.Taper({x, 0, -6}, {3, height, 3}, {1.8f, 1.8f}, kNavy);
        site.Glowing().At(x, -8).Panel({0, height}, {0.7f, 0.7f}, kBeacon);
        site.Glowing().At(x, -8).Panel({0.5f, height * 0.7f}, {0.6f, 0.6f}, kSodium);
    }
}

void Ground(const Street& street) {
    street.Scatter(4, 0.35f, [](Site at) {
        Stain(at, {1.3f, 0.75f}, kAsphalt.Shaded(at.Luck().Between(0.72f, 0.9f)), 1);
    });
    street.Foregrounds({[](Site at) { Drain(at, kAsphalt); }, [](Site at) { Crack(at, kAsphalt); },
                        [](Site at) { Manhole(at, kAsphalt); }, FallenTyre});
    for (const float offset : {-1.3f, 1.3f}) street.MarkLane(offset, 0.13f, kSafetyYellow, 2);
    for (const Site& half : street.Halves()) {
        HazardStripes(half.At(2.1f, 10.4f, 11).Tilted({90, 0, 0}), {0, 0}, {2.2f, 0.45f}, kRubber, kSafetyYellow, 2);
        TrafficCone(half.At(-1.2f, 11));
    }
}

void Lamps(const Street& street) {
    for (const Site& half : street.Halves()) {
        SodiumLamp(half.At(5.2f, 12.4f, 90));
        WallLamp(half.At(0, 20.8f).Up(kDeckHeight - 0.66f));
    }
    for (const float along : {0, 44}) WallLamp(street.Outer(along).Up(3.05f));
    SodiumLamp(street.site.At(-5.2f, 49.2f, -45));
}

void TankFarm(const Street& street) {
    StorageTank(street.Outer(12, 5), 4.3f, 8.5f, kShell, kOrange);
    StorageTank(street.Outer(22, 5), 4.3f, 11, kShell, kOrange);
    StorageTank(street.Outer(32, 5), 4.3f, 8.5f, kShell, kOrange);
    StorageTank(street.Inner(11, 4.6f), 4.2f, 8, kShell, kNavy);

    Warehouse(street.Inner(23, 0.8f), {13, 5, 7}, kPumpHouse);
}

void ProcessUnit(const Street& street) {
    Warehouse(street.Outer(13, 0.6f), {11, 6.4f, 10}, kControlRoom);
    Column(street.Outer(27.5f, 2.4f), 1.5f, 19);
    Column(street.Outer(33, 2.8f), 1.9f, 13);

    OfficeBlock(street.Inner(11, 0.2f), {9.4f, 8.6f, 8}, kPumpHouse);
    StorageTank(street.Inner(23, 5), 4.2f, 9.5f, kShell, kRed);
}

/// What stands behind the roofs that close each street.
void Landmarks(const std::array<Street, 4>& streets) {
    FlareStack(streets[0].Outer(-1, 16), 14);
    Chimney(streets[0].Outer(42, 14), 22);
    Chimney(streets[0].Outer(47, 16), 22);
    FlareStack(streets[1].Outer(2, 14), 14);
    Column(streets[1].Outer(-3.5f, 11), 1.6f, 15);
    Column(streets[1].Outer(45, 11), 1.9f, 15);
    GasSphere(streets[2].Outer(-1, 14), 5);
    Chimney(streets[2].Outer(6, 18), 25);
    FlareStack(streets[2].Outer(43, 15), 13);
    Column(streets[3].Outer(-2, 11), 1.8f, 16);
    Column(streets[3].Outer(3, 13), 1.2f, 13);
    GasSphere(streets[3].Outer(45, 14), 5);
}

void Build(Site place) {
    Terrain(place, {{-240, -240}, {240, 240}}, kAsphalt, 0.05f);
    const Cover cover{
        .low = {ValveStation, [](Site at) { Barrels(at, kOrange, kNavy); }, [](Site at) { RoadBlock(at, kOrange); },
                [](Site at) { Generator(at, kSafetyYellow); }, [](Site at) { PipeStack(at, kShell); }},
        .tall = {Vessel, SwitchCabinet, CableDrum},
        .big = {[](Site at) { Tanker(at, kOrange, kShell); }, Forklift, [](Site at) { Van(at, kNavy, kOrange); }}};
    const std::array<Street, 4> streets{{{place, 0, false}, {place, 1, true}, {place, 2, true}, {place, 3, false}}};
    for (const Street& street : streets) {
        const bool isOdd = street.index % 2;
        Ground(street);
        Lamps(street);
        street.Furnish(cover);
        Blockhouse(street.Outer(isOdd ? 44 : 0), street.index < 2 ? kPumpHouse : kControlRoom);
        ProcessDeck(street.Outer(isOdd ? 0 : 44));
        StorageTank(street.Outer(54.5f, 4.5f), 4, 7, kShell, kNavy);
        Footbridge(street.Halfway(), isOdd ? kOrange : kNavy, kShell);
        PipeRack(street.Halfway().At(0, isOdd ? -2.6f : 2.6f), 13, 7.6f);
        (isOdd ? ProcessUnit : TankFarm)(street);
    }
    Landmarks(streets);
    PowerHouse(place);

    AroundHorizon(place, 16, 120, 170, FarWorks);
    Stars(place, 200);
    SkyDisc(place, kToMoon * Vec3(1, 0.8f, 1), 1.7f, Color::Hex(0xEEF2FF), Color::Hex(0x30407A));
}

}  // namespace

Place Refinery() {
    return {.name = "Refinery",
            .routesFile = "refinery.json",
            .look = {.skyTop = Color::Hex(0x14245A),
                     .skyHorizon = Color::Hex(0x8878A8),
                     .skyGround = Color::Hex(0x2C3452),
                     .fogColor = Color::Hex(0x56588C),
                     .fogStart = 20,
                     .fogEnd = 170,
                     .toSun = glm::normalize(kToMoon),
                     .sunColor = {0.24f, 0.26f, 0.28f},
                     .skyLight = {0.95f, 0.88f, 0.82f},
                     .groundLight = {1.15f, 0.9f, 0.66f}},
            .dimming = {0.34f, 0.45f, 0.66f},
            .postcard = Camera::LookingAt({-21.5f, 3.6f, 6}, {-21, 8, 35}, 52),
            .build = Build};
}

}  // namespace bake

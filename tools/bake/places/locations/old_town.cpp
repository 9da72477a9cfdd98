/*
 * Models an old town in evening light from houses, towers and street furniture. Build lays the
 * cobbles, puts up four quarters and then makes Grounds by calling Dress, because Grounds surveys
 * what stands at that moment; the far houses, mountains and sky follow. A building's front lies at
 * z = 0 of its site, with the street towards -z and the house towards +z. Houses draw colours,
 * roofs and lit windows from the site's dice, so an added draw can change what is drawn later.
 * Panels on one wall are ordered by their layer number.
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

constexpr Color kCobbles = Color::Hex(0xB9A79E);
constexpr Color kStone = Color::Hex(0xD9C3A2);
constexpr Color kCream = Color::Hex(0xF4E6C8);
constexpr Color kOchre = Color::Hex(0xE8AE52);
constexpr Color kViolet = Color::Hex(0x8666A8);
constexpr Color kTiles = Color::Hex(0xB8563C);
constexpr Color kVerdigris = Color::Hex(0x4E9484);
constexpr Color kLeaves = Color::Hex(0x5C8A48);
constexpr Color kFronts[] = {kOchre, Color::Hex(0xDE8A66), kCream, Color::Hex(0xB99AC4), Color::Hex(0xEFC880)};
constexpr Color kWoodwork[] = {kViolet, kVerdigris, Color::Hex(0x9A4444)};

constexpr float kShopHeight = 3.6f;
constexpr float kStorey = 2.8f;
constexpr Vec3 kToSun{-0.17f, 0.42f, -0.89f};

// One wide panel serves as both shutters: the frame, 0.92 m wide on a higher layer, covers its
// middle and leaves 0.34 m to see on each side.
void Window(Site wall, Vec2 centre, Color shutters) {
    wall.Panel(centre, {1.6f, 1.4f}, shutters);
    wall.Panel(centre, {0.92f, 1.66f}, kCream, 2);
    // Drawn once and kept, because the glow and the colour of the pane have to agree.
    const bool isLit = wall.Luck().Chance(0.3f);
    (isLit ? wall.Glowing() : wall).Panel(centre, {0.72f, 1.36f}, isLit ? kLamplight : Color::Hex(0x453E66), 3);
}

void Balcony(Site wall) {
    // The slab hangs below the site's height, so callers pass the level of the floor and not that
    // of the underside.
    wall.Box({0, -0.15f, -0.35f}, {1.9f, 0.15f, 0.7f}, kCream);
    const Site front = wall.At(0, -0.66f).Shadowless();
    front.Box({0, 0.62f, 0}, {1.9f, 0.2f, 0.2f}, kLeaves);
    Spread(2.1f, 0.42f, [&](float x) { front.Panel({x, 0.31f}, {0.07f, 0.62f}, kGloom, 0); });
}

void ShopFront(Site wall, float width, Color paint, bool hasAwning) {
    // Starts on layer 2 to cover the stone plinth that TownHouse has already run along the same
    // wall. The door and the windows go one layer higher.
    wall.Panel({0, 1.45f}, {width, 2.9f}, paint, 2);
    wall.Panel({width / 2 - 0.7f, 1.1f}, {0.85f, 2.1f}, paint.Shaded(0.6f), 3);
    // The row is shorter than the front and moved 0.6 m to the left, which keeps it clear of the
    // door at the right end.
    Spread(width - 1.6f, 1.1f, [&](float x) {
        wall.Glowing().Panel({x - 0.6f, 1.5f}, {0.8f, 1.4f}, Color::Hex(0xF5C072), 3);
    });
    // An awning takes the place of the sign: this return skips the board below.
    if (hasAwning) return Awning(wall.Up(2.95f).At(0, -0.06f), width, 1, paint, kCream);
    wall.Panel({0, 2.58f}, {width * 0.6f, 0.3f}, kCream, 3);
}

// The front is at z = 0 and the house reaches 7 m back. It needs at least one upper storey, since
// the balcony is put on one of them. Two storeys give walls of 3.6 + 2 * 2.8 = 9.2 m.
void TownHouse(Site site, float width, int storeys) {
    Dice& dice = site.Luck();
    const Vec3 size{width, kShopHeight + storeys * kStorey, 7};
    const Color plaster = dice.Pick(kFronts);
    const Color woodwork = dice.Pick(kWoodwork);
    site.Mottled(0.04f).Box({0, 0, size.z / 2}, size, plaster);
    site.EachWall(size, [&](Site wall, float length) {
        wall.Panel({0, 0.45f}, {length, 0.9f}, kStone.Shaded(0.8f));
        wall.Panel({0, kShopHeight - 0.2f}, {length, 0.22f}, kCream);
        for (int storey = 0; storey < storeys; ++storey) {
            Spread(length - 0.4f, 2.6f, [&](float x) {
                // The middle of a window is 1.3 m above its floor: 4.9 m up on the first upper
                // storey and 7.7 m on the second.
                Window(wall, {x, kShopHeight + 1.3f + storey * kStorey}, woodwork);
            });
        }
    });
    ShopFront(site, width - 2.6f, woodwork, dice.Chance(0.4f));
    // The floor of the balcony is 0.45 m above that of its storey, just under the window frames,
    // which begin at 1.3 - 0.83 = 0.47 m.
    Balcony(site.Up(kShopHeight + 0.45f + kStorey * dice.Below(storeys)));

    const Site eaves = site.Up(size.y).At(0, size.z / 2);
    // Either the gable faces the street and gets a small window, or the roof is turned by 90
    // degrees and shows its slope. The turn swaps the axes, so width and depth change places in
    // the size.
    if (dice.Chance(0.5f)) {
        GableRoof(eaves, {width, 2.6f, size.z}, plaster, kTiles);
        site.Up(size.y + 1).Panel(RegularOutline(0.42f, 6), kGloom);
    } else {
        GableRoof(eaves.At(0, 0, 90), {size.z, 2.4f, width}, plaster, kTiles);
    }
    // Begins 0.5 m above the eaves, inside the roof, and ends at 3.1 m, above the ridge of either
    // roof, 2.6 m or 2.4 m.
    eaves.Shadowless().Box({width * 0.3f, 0.5f, -1.4f}, {0.7f, 2.6f, 0.7f}, kTiles.Shaded(0.85f));
}

/// A row of shops at the end of a street, with a roof garden to fight from.
void CafeTerrace(Site site, Color plaster) {
    const Vec3 size{11.7f, kShopHeight, 6};
    site.Walkable().Box({0, 0, size.z / 2}, size, plaster);
    Parapet(site, size, kCream);
    // Draws from the first two colours only. The other shop has the third, so the neighbours never
    // match.
    ShopFront(site.At(-2.8f, 0), 4.4f, kWoodwork[site.Luck().Below(2)], true);
    ShopFront(site.At(2.8f, 0), 4.4f, kWoodwork[2], false);
    const Site stairHead = site.Up(size.y).At(-3.3f, 2.1f).OneShadow();
    stairHead.Box({0, 0, 0.9f}, {2.4f, 2.1f, 1.8f}, plaster);
    stairHead.Taper({0, 2.1f, 0.9f}, {2.9f, 0.8f, 2.3f}, {0.8f, 0.1f}, kTiles);
    stairHead.Panel(Archway({0, 0}, {0.9f, 1.85f}), kVerdigris);
    site.Up(size.y).At(3.3f, 2.8f).Turn({{0.7f, 0}, {1.05f, 0.9f}, {0.95f, 2}, {0, 2.7f}}, 7, kLeaves);
}

/// A mansion behind a balcony on columns, with a bay at each end that soldiers wait in.
void BalconyHouse(Site site, Color paint) {
    constexpr float kWidth = 9.6f;
    constexpr float kReach = 2.2f;
    // The house stands back 2.2 + 0.8 = 3 m, exactly the depth of the balcony slab below, so the
    // slab ends at its wall. Both take the distance from `kReach`.
    TownHouse(site.At(0, kReach + 0.8f), kWidth, 2);
    site.Walkable().Box({0, kShopHeight - 0.3f, kReach / 2 + 0.4f}, {kWidth, 0.3f, kReach + 0.8f}, kCream);
    // Leaves out 2 m at each end, where the bays close the front themselves.
    Railing(site.Up(kShopHeight).At(0, 0.06f), kWidth - 4, kGloom);
    for (const float side : {-1, 1}) {
        const Site bay = site.At(side * (kWidth / 2 - 1), 0);
        bay.Box({0, kShopHeight, 0.1f}, {2, 2.2f, 0.2f}, paint);
        // Only the outer side gets a wall. The inner one stays open towards the balcony, so that
        // soldiers can step out.
        bay.Box({side * 0.95f, kShopHeight, 1.6f}, {0.1f, 2.2f, 2.8f}, paint);
        bay.Taper({0, kShopHeight + 2.2f, 1.4f}, {2.4f, 0.9f, 3.2f}, {0.6f, 2.4f}, kTiles);
        Window(bay, {0, kShopHeight + 1.15f}, kVerdigris);
        for (const float x : {2.7f, 4.5f})
            site.Bar({side * x, 0, 0.25f}, {side * x, kShopHeight - 0.3f, 0.25f}, 0.3f, kCream);
    }
}

void Fountain(Site site) {
    constexpr Color kWater = Color::Hex(0x7CC4D8);
    site.Turn({{2.3f, 0}, {2.4f, 0.65f}, {2.1f, 0.65f}, {2.1f, 0.45f}}, 8, kStone);
    // Shares its radius, its height and its 8 sides with the inner end of the basin's profile, so
    // the water meets the stone all round. Change them together.
    site.Shadowless().Turn({{2.1f, 0.45f}, {0, 0.45f}}, 8, kWater);
    site.Turn({{0.5f, 0.45f}, {0.25f, 1.6f}, {1.1f, 2}, {0, 2}}, 8, kStone);
    site.Shadowless().Turn({{0.1f, 2}, {0.4f, 3}, {0, 3.3f}}, 5, kWater);
}

void Clock(Site wall, float radius) {
    wall.Panel(RegularOutline(radius * 1.15f, 12), kGloom);
    wall.Glowing().Panel(RegularOutline(radius, 12), Color::Hex(0xFFEDC0), 2);
    // The middle of each hand lies above the hub by less than half its length, so it reaches a
    // little past the hub: this one from -0.075 to 0.775 of the radius. The other is tilted about
    // the same hub.
    wall.Panel({0, radius * 0.35f}, Vec2(0.13f, 0.85f) * radius, kGloom, 3);
    wall.Tilted({0, 0, 125}).Panel({0, radius * 0.25f}, Vec2(0.17f, 0.62f) * radius, kGloom, 4);
}

void ClockTower(Site site, float height, Color spire) {
    const Vec3 size{4.4f, height, 4.4f};
    site = site.OneShadow();
    site.Mottled(0.04f).Box({0, 0, 2.2f}, size, kStone);
    // The dials sit between the lower two ledges: their rims reach from 6.5 m to 3.9 m below the
    // top, and the ledges are at 7.2 m and 3.6 m. The height has to be well over 7.2 m.
    for (const float y : {height - 7.2f, height - 3.6f, height}) site.Box({0, y, 2.2f}, {4.9f, 0.35f, 4.9f}, kCream);
    site.Taper({0, height + 0.35f, 2.2f}, {4.6f, 5.5f, 4.6f}, {0.1f, 0.1f}, spire);
    site.EachWall(size, [&](Site wall, float) {
        for (const float x : {-0.85f, 0.85f}) wall.Panel(Archway({x, height - 3}, {1.05f, 2.4f}), kGloom);
        Clock(wall.Up(height - 5.2f), 1.15f);
    });
}

void Rotunda(Site site) {
    site = site.OneShadow();
    site.Turn({{5.2f, 0}, {5.2f, 13}}, 12, kStone);
    site.Turn({{5.2f, 13}, {5.7f, 13.2f}, {5.7f, 13.7f}, {5, 13.7f}}, 12, kCream);
    site.Turn({{5, 13.7f}, {4.5f, 16.2f}, {3, 18.2f}, {0.8f, 19.3f}, {0, 22.5f}}, 12, kVerdigris);
    // Five windows on the front half, one to a face. The drum has 12 sides and a radius of 5.2 m
    // to its corners, so the middle of a face is only 5.2 * cos 15 = 5.02 m out, and 5.03 m puts
    // the panel just in front of it.
    for (float turn = -60; turn <= 60; turn += 30)
        site.At(0, 0, turn).At(0, -5.03f).Panel(Archway({0, 9.4f}, {1.1f, 2.8f}), kGloom);
}

void Lantern(Site site) {
    site.Glowing().Taper({0, 0, 0}, {0.2f, 0.42f, 0.2f}, {0.36f, 0.36f}, kLamplight);
    site.Shadowless().Up(0.42f).Turn({{0, 0}, {0.33f, 0}, {0, 0.24f}}, 4, kGloom);
    site.Light({0, 0, 0}, {0.36f, 0.24f, 0.06f}, 7);
}

void StreetLamp(Site site) {
    site.Turn({{0.17f, 0}, {0.07f, 0.9f}, {0.05f, 3.5f}}, 4, kGloom);
    Lantern(site.Up(3.5f));
}

void CityGate(Site site, Color stone, Color roof) {
    constexpr float kHeight = 8.6f;
    Gateway(site.Mottled(0.04f), kHeight, stone, kCream);
    for (const float x : {-5, 5}) {
        site.Taper({x, kHeight + 0.35f, 0}, {3.5f, 3.2f, 4.1f}, {0.1f, 0.1f}, roof);
        for (const Site& face : site.At(x * 0.9f, 0).FrontAndBack(3.6f)) {
            face.Panel({{-0.5f, 6.1f}, {0.5f, 6.1f}, {0.5f, 4.6f}, {0, 4.15f}, {-0.5f, 4.6f}}, kViolet);
            face.Up(5.3f).Panel(RegularOutline(0.3f, 6), kOchre, 2);
            Lantern(face.At(0, -0.25f).Up(2.4f));
        }
    }
}

/// An iron walk between the upper floors of two houses.
void IronBridge(Site site) {
    site.Walkable().Box({0, kDeckHeight - 0.3f, 0}, {13, 0.3f, 2.4f}, kVerdigris);
    for (const float x : {-5.2f, 5.2f}) site.Taper({x, kDeckHeight + 2.2f, 0}, {3.4f, 1.1f, 3}, {2.6f, 0.2f}, kTiles);
    for (const Site& side : site.FrontAndBack(2.4f)) {
        // Closes the gap between the two end rooms. They are 2.8 m wide and centred at 5.2, so
        // their inner edges are at 3.8 and the opening is 7.6 m wide.
        Railing(side.Up(kDeckHeight).At(0, 0.05f), 7.6f, kGloom);
        for (const float x : {-1, 1}) {
            side.Box({x * 5.2f, kDeckHeight, 0.1f}, {2.8f, 2.2f, 0.2f}, kOchre);
            Window(side, {x * 5, kDeckHeight + 1.15f}, kViolet);
            side.Bar({x * 4.2f, 0, 0.15f}, {x * 4.2f, kDeckHeight - 0.3f, 0.15f}, 0.22f, kVerdigris);
            side.Shadowless().Bar({x * 4.2f, 2.3f, 0.15f}, {x * 2.4f, kDeckHeight - 0.25f, 0.15f}, 0.12f, kVerdigris);
        }
    }
}

void Planter(Site site) {
    site = site.OneShadow();
    site.Taper({0, 0, 0}, {2.2f, 0.55f, 0.65f}, {2.4f, 0.8f}, kStone);
    // Ends at 0.55 + 0.32 = 0.87 m, within the 0.9 m that Cover allows for something to shoot
    // over.
    site.Box({0, 0.55f, 0}, {2.2f, 0.32f, 0.62f}, kLeaves);
    for (const Site& face : site.FrontAndBack(0.62f)) {
        Spread(2.1f, 0.35f, [&](float x) {
            const Site bloom = face.At(x, 0).Up(site.Luck().Between(0.64f, 0.8f));
            bloom.Panel(RegularOutline(0.075f, 4), site.Luck().Chance(0.5f) ? Color::Hex(0xF07A9A) : kCream);
        });
    }
}

void Barricade(Site site) {
    site = site.OneShadow();
    for (const float x : {-1, 1}) site.Taper({x, 0, 0}, {0.12f, 0.88f, 0.7f}, {0.12f, 0.1f}, kDarkWood);
    site.Box({0, 0.16f, 0}, {2.5f, 0.24f, 0.06f}, kWood);
    site.Box({0, 0.48f, 0}, {2.6f, 0.34f, 0.06f}, kCream);
    // Centred on the upper board, 0.48 + 0.17 = 0.65 m up, and of the same size, so the stripes
    // cover it exactly.
    for (const Site& face : site.FrontAndBack(0.06f)) HazardStripes(face, {0, 0.65f}, {2.6f, 0.34f}, kCream, kTiles);
}

void PosterColumn(Site site) {
    site = site.OneShadow();
    site.Turn({{0.8f, 0}, {0.8f, 2.5f}}, 8, kVerdigris);
    site.Turn({{0.8f, 2.5f}, {1, 2.6f}, {0, 3.3f}}, 8, kVerdigris.Shaded(0.8f));
    for (int side = 0; side < 8; ++side) {
        // Turning first and then stepping out puts one poster on each of the 8 faces, whose
        // middles are 0.8 * cos 22.5 = 0.739 m out. The colours start over after five, and every
        // second poster hangs 0.2 m higher.
        site.At(0, 0, side * 45.0f).At(0, -0.74f).Panel({0, 1.4f + side % 2 * 0.2f}, {0.5f, 1.3f}, kFronts[side % 5]);
    }
}

/// Houses side by side along x, each of so many upper storeys, with a pavement before them.
void Terrace(Site site, const std::vector<int>& storeys) {
    constexpr float kPitch = 7.4f;
    const float length = kPitch * storeys.size();
    std::size_t next = 0;
    // Needs Spread to call back once for each entry, as `next` is not checked. Houses are 0.1 m
    // narrower than the pitch, so neighbouring walls never share a plane.
    Spread(length, kPitch, [&](float x) { TownHouse(site.At(x, 0), kPitch - 0.1f, storeys[next++]); });
    site.Mark({0, -0.8f}, {length, 1.6f}, kStone.Shaded(0.9f), 2);
}

/// Narrows to an alley between two balconies.
void BalconyLane(Site place) {
    BalconyHouse(place.At(-18.6f, 6), kOchre);
    Terrace(place.At(-6.8f, 6.5f, 90), {2, 1, 2});
    Terrace(place.At(-23.5f, -5, -90), {1, 2, 1});
    // Spans the gap that BalconyHouse leaves: its side is at -18.6 + 4.8 = -13.8 and the terrace
    // opposite at -6.8, so the gap is 7 m wide and its middle is at -10.3.
    Bunting(place.At(-10.3f, 11).Up(7.5f), 7, {kViolet, kOchre, kCream, kTiles});
}

void HighStreet(Site place) {
    CafeTerrace(place.At(-13, 32), kFronts[0]);
    ClockTower(place.At(-14, 44), 15, kTiles);
    Cypress(place.At(-20.5f, 38), 11);
    BalconyHouse(place.At(-20, 26, -90), kViolet);
    // Turned to cross the street: the terraces to either side have their fronts at z = 19.2 and
    // 32.8, 13.6 m apart with the middle at 26, and the deck is 13 m long.
    IronBridge(place.At(7, 26, 90));
    Terrace(place.At(4.5f, 32.8f), {1, 2, 1});
    Terrace(place.At(7.2f, 19.2f, 180), {1});
    BalconyHouse(place.At(21.5f, 32), kFronts[1]);
    CafeTerrace(place.At(29, 25, 90).Mirrored(), kFronts[3]);
    Rotunda(place.At(48, 23, 90));
}

void GateStreet(Site place) {
    // Stands midway between the two terraces below, whose fronts are at x = 14.2 and 27.8. Its
    // tower roofs reach 5 + 1.75 = 6.75 m to each side, which just fits the 6.8 m there is.
    CityGate(place.At(21, 4), kStone, kTiles);
    Terrace(place.At(27.8f, 4, 90), {2, 1, 1, 2});
    Terrace(place.At(14.2f, 4, -90), {1, 2});
}

/// Open to the south, where the sun sets between the towers.
void MarketSquare(Site place) {
    CafeTerrace(place.At(16, -25, 165), kFronts[4]);
    ClockTower(place.At(8, -42, 190), 17, kVerdigris);
    Terrace(place.At(28, -27, 120), {1, 2});
    BalconyHouse(place.At(-9, -21, 215), kFronts[3]);
    Rotunda(place.At(-8, -52, 180));
    Fountain(place.At(2, -23));
    // `x` is a float, so the halves count: the trees are 8.5 m and 11 m high.
    for (const float x : {-1, 4}) Cypress(place.At(x, -34), 9 + x / 2);
    TownHouse(place.At(3.7f, -4), 6.6f, 2);
}

void FarHouse(Site site) {
    const float height = site.Luck().Between(6, 10);
    site.Box({0, 0, 4}, {13, height, 8}, site.Luck().Pick(kFronts));
    site.Taper({0, height, 4}, {14, 2.6f, 9}, {8, 0.1f}, kTiles);
    for (const float x : {-3, 3}) site.Panel({x, height - 2}, {1.2f, 1.7f}, kViolet.Shaded(0.6f));
}

// Takes Grounds by value, and Build makes it right in the call, when the four quarters already
// stand.
void Dress(Grounds grounds) {
    grounds.Furnish({.low = {Planter, Barricade, [](Site at) { Sandbags(at, kBurlap); },
                             [](Site at) { LowCrates(at, kWood); }, [](Site at) { Barrels(at, kVerdigris, kWood); }},
                     .tall = {PosterColumn, [](Site at) { CrateStack(at, kWood); }},
                     .big = {[](Site at) { Van(at, kViolet, kOchre); }, [](Site at) { Car(at, Color::Hex(0x5FA8C4)); },
                             [](Site at) { Truck(at, kTiles, kCream); }, [](Site at) { Car(at, kOchre); },
                             [](Site at) { Van(at, kVerdigris, kTiles); }}});
    grounds.LineLane(14, 3, StreetLamp);
    for (const float offset : {-0.6f, 0.6f}) grounds.MarkLane(offset, 0.09f, Color::Hex(0x75687A), 3);
    grounds.Foregrounds({[](Site at) { Litter(at, kOchre, kTiles); }, [](Site at) { Manhole(at, kCobbles); },
                         [](Site at) { Drain(at, kCobbles); }});
    // The pair of stones is sized for these squares: the farthest corner is at (0.32, 0.26), 0.41
    // m from the middle, just under a third of 1.25 m, so pairs never overlap. Make the squares
    // smaller and the stones have to shrink too.
    grounds.Scatter(1.25f, 0.26f, 4, [](Site at) {
        const Color stone = kCobbles.Shaded(at.Luck().Pick(std::array{0.86f, 0.92f, 1.1f}));
        at.Mark({-0.15f, -0.14f}, {0.34f, 0.24f}, stone);
        at.Mark({0.08f, 0.14f}, {0.34f, 0.24f}, stone.Shaded(0.96f));
    });
}

void Build(Site place, const PlaceRoutes& routes) {
    Terrain(place, {{-240, -240}, {240, 240}}, kCobbles, 0.05f);
    BalconyLane(place);
    HighStreet(place);
    GateStreet(place);
    MarketSquare(place);
    Dress({place, routes});

    Around(place.Distant(), 22, 62, 76, FarHouse);
    Around(place.Distant(), 12, 200, 250,
           [](Site at) { Mountain(at, 90, at.Luck().Between(35, 62), kViolet.Shaded(0.7f), kViolet.Shaded(0.8f)); });
    Clouds(place, 18, Color::Hex(0xC982A8), Color::Hex(0xFFBE8C));
    // Uses the direction of the sunlight but hangs the disc lower: 0.65 of the height brings it
    // from about 25 degrees above the horizon down to 17. The shading keeps the higher sun.
    SkyDisc(place, kToSun * Vec3(1, 0.65f, 1), 2.6f, Color::Hex(0xFFF0C0), Color::Hex(0xC8849A));
}

}  // namespace

// The sun's direction is normalized here because `kToSun` is rounded and not exactly of length 1.
Place OldTown() {
    return {.name = "OldTown",
            .routesFile = "old_town.json",
            .look = {.skyTop = Color::Hex(0x6A56A8),
                     .skyHorizon = Color::Hex(0xFFB07A),
                     .skyGround = Color::Hex(0x9A7C88),
                     .fogColor = Color::Hex(0xE8A08A),
                     .fogStart = 20,
                     .fogEnd = 220,
                     .toSun = glm::normalize(kToSun),
                     .sunColor = {0.52f, 0.32f, 0.06f},
                     .skyLight = {0.78f, 0.72f, 0.9f},
                     .groundLight = {0.98f, 0.8f, 0.76f}},
            .postcard = Camera::LookingAt({21.5f, 6.8f, 25}, {20, 6.4f, -6}, 50),
            .build = Build};
}

}  // namespace bake

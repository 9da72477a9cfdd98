/*
 * Models a harbour from containers, cranes, ships and sheds placed relative to nested sites.
 * Harbour hands out the look, the camera and Build as a callback. Build lays the quay and the
 * water, then the berth, the yard and the pier, and only after them calls Dress, because Grounds
 * surveys what stands when it is made. Random offsets and colours come from the site's dice. Most
 * positions are plain numbers that have to agree with sizes in another function, so moving one
 * piece often means moving its neighbours.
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

constexpr Color kQuay = Color::Hex(0xB2B2AE);
constexpr Color kSea = Color::Hex(0x2F84A8);
constexpr Color kSteelBlue = Color::Hex(0x3F74A3);
constexpr Color kRust = Color::Hex(0xC05C34);
constexpr Color kSeaGreen = Color::Hex(0x3E9484);
constexpr Color kMustard = Color::Hex(0xE0A236);
// Rust and steel blue are listed twice, so an even pick gives each of them two chances in seven
// and the other three colours one.
constexpr Color kBoxes[] = {kRust, kSteelBlue, kMustard, kSeaGreen, Color::Hex(0xD5D8D6), kRust, kSteelBlue};

constexpr Livery kBlueShed{Color::Hex(0x6F97B8), kOffWhite, kRust};
constexpr Livery kBrickShed{Color::Hex(0xB86A4A), Color::Hex(0xE2DACA), kSteelBlue};
constexpr Livery kWhiteShed{Color::Hex(0xDDE0DE), kSteelBlue, kMustard};

/// The sea lies west and south of this corner, and this far below the quay.
constexpr Vec2 kQuayCorner{-20, -33};
constexpr float kSeaLevel = -0.45f;

// Each level is shifted from the site itself and not from the level below, so the stack stays
// within 0.15 m of its middle however high it is. A height of 0 builds nothing.
void Stack(Site site, int height) {
    for (int level = 0; level < height; ++level) {
        Container(site.Up(level * kContainerHeight).At(site.Luck().Between(-0.15f, 0.15f), 0),
                  site.Luck().Pick(kBoxes));
    }
}

/// Stacks along a frontage, with gaps that a soldier can slip through.
void StackRow(Site frontage, const std::vector<int>& heights) {
    constexpr float kPitch = 7.6f;
    std::size_t next = 0;
    // Relies on Spread calling back once for each height, since `next` indexes the list without a
    // check. Four heights make a row of 4 * 7.6 = 30.4 m.
    Spread(kPitch * heights.size(), kPitch, [&](float x) { Stack(frontage.At(x, 1.3f), heights[next++]); });
}

/// A step of containers at the end of a street: soldiers come out onto the low ones from behind the high one.
void ContainerTerrace(Site site) {
    for (const float x : {-3, 3}) {
        for (const float z : {1.2f, 3.6f, 6.0f}) Container(site.At(x, z), site.Luck().Pick(kBoxes));
    }
    const Site top = site.Up(kContainerHeight);
    Container(top.At(5.2f, 2.6f), site.Luck().Pick(kBoxes));
    CrateStack(top.At(-3.4f, 2.6f), kWood);
    Stack(top.At(-1.5f, 6.2f), 1);
}

/// Containers on the edge of the quay, with crates on top to wait behind.
void QuaysideCargo(Site site, Color color) {
    Container(site.At(0, -1.2f), color);
    Container(site.At(0.4f, 1.2f), site.Luck().Pick(kBoxes));
    CrateStack(site.At(1.9f, 0).Up(kContainerHeight), kWood);
}

void QuayEdge(Site edge, float length) {
    // Reaches from the sea up to 0.06 m above the quay, 0.51 m in all, so that its face closes the
    // drop between the two levels.
    edge.Shadowless().Box({0, kSeaLevel, 0.25f}, {length, 0.06f - kSeaLevel, 0.5f}, kSafetyYellow.Shaded(0.9f));
    Spread(length, 7, [&](float x) {
        edge.At(x, -0.4f).Turn({{0.2f, 0}, {0.16f, 0.4f}, {0.28f, 0.48f}, {0, 0.6f}}, 5, kRubber);
    });
}

/// Straddles the street; its boom reaches out along -x.
void Crane(Site site, Color paint) {
    constexpr float kTop = 17;
    for (const float z : {-3.2f, 3.2f}) {
        for (const float x : {-7, 7}) site.Box({x, 0, z}, {0.9f, kTop, 0.9f}, paint);
        // Fits exactly between the legs: they stand 14 m apart and are 0.9 m thick, which leaves
        // 13.1 m.
        site.Box({0, 9.6f, z}, {13.1f, 0.9f, 0.7f}, paint);
        for (const float x : {-6.6f, 6.6f}) site.Shadowless().Bar({x, 10.4f, z}, {0, kTop, z}, 0.4f, paint);
        site.Box({0, kTop, z}, {15, 0.9f, 1}, paint);
        site.Shadowless().Bar({-7, kTop, z}, {-5, kTop + 9, 0}, 0.5f, paint);
    }
    // Centred at -9 and 40 m long, the boom runs from -29 to 11, so the stays below, at -27 and
    // 10, meet it just inside its ends.
    site.Box({-9, kTop + 0.9f, 0}, {40, 1.2f, 1.8f}, kOffWhite);
    site.Box({6, kTop + 2.1f, 0}, {6, 2.8f, 4}, paint);
    for (const float x : {-27, 10}) site.Shadowless().Bar({-5, kTop + 9, 0}, {x, kTop + 2, 0}, 0.2f, kDarkSteel);
}

void HangingContainer(Site site, float cableLength, Color color) {
    Container(site, color);
    site.Shadowless().Box({0, kContainerHeight, 0}, {6, 0.3f, 1.2f}, kSafetyYellow);
    for (const float x : {-2, 2})
        site.Bar({x, kContainerHeight, 0}, {x * 0.4f, kContainerHeight + cableLength, 0}, 0.07f, kRubber);
}

/// A slewing crane whose jib leans over to its right.
void JibCrane(Site site, Color paint) {
    Lattice(site, 10, 5, 2.6f, 3, paint);
    site.Box({-0.6f, 10, 0}, {5, 2.6f, 3}, paint);
    site.At(0, -1.5f).Panel({0.8f, 11.6f}, {1.6f, 1}, kGlass);
    // The jib leans 42 degrees and is 15 m long, so its tip lies at x = 1.2 + 15 * sin 42 = 11.2
    // and y = 12 + 15 * cos 42 = 23.1. The ropes and the hook below use these numbers as they are;
    // a new length or tilt has to be carried over to them.
    Lattice(site.Up(12).At(1.2f, 0).Tilted({0, 0, -42}), 15, 1.4f, 0.4f, 7, kOffWhite);
    site.Shadowless().Bar({-2, 12.6f, 0}, {-1.5f, 17, 0}, 0.25f, paint);
    site.Bar({-1.5f, 17, 0}, {11.2f, 23.1f, 0}, 0.08f, kRubber);
    site.Bar({11.2f, 23.1f, 0}, {11.2f, 15, 0}, 0.08f, kRubber);
    site.Shadowless().Taper({11.2f, 14.2f, 0}, {0.3f, 0.9f, 0.3f}, {0.7f, 0.3f}, kSafetyYellow);
}

/// Bow towards -z, `length` long and a fifth as wide.
void Hull(Site site, float length, float height, Color paint) {
    constexpr Vec2 kPlan[] = {{0, -0.5f},     {0.07f, -0.41f}, {0.1f, -0.28f},  {0.1f, 0.44f},   {0.07f, 0.5f},
                              {-0.07f, 0.5f}, {-0.1f, 0.44f},  {-0.1f, -0.28f}, {-0.07f, -0.41f}};
    // The outline of the hull at a share of its height. It grows from 0.9 of the full size at the
    // bottom to all of it at the rim, so a hull 64 m long is 57.6 m long at the water. Adjoining
    // bands ask for the same share and therefore meet without a gap.
    const auto waterline = [&](float share) {
        const float scale = length * Lerp(0.9f, 1.0f, share);
        Ring ring;
        for (const Vec2& at : kPlan) ring.emplace_back(at.x * scale, height * share, at.y * scale);
        return ring;
    };
    site = site.OneShadow();
    site.Add(Loft({waterline(0), waterline(0.3f)}, kRust));
    site.Add(Loft({waterline(0.3f), waterline(0.9f)}, paint));
    site.Add(Loft({waterline(0.9f), waterline(1)}, kOffWhite));
}

void Freighter(Site site) {
    constexpr float kDeck = 7;
    Hull(site, 64, kDeck, Color::Hex(0x3C6494));
    const Site deck = site.Up(kDeck);
    OfficeBlock(deck.At(0, 17), {10, 9, 8}, kWhiteShed);
    deck.Box({0, 9.4f, 19}, {13, 0.3f, 3}, kOffWhite);
    deck.Taper({0, 0, 27.5f}, {3.6f, 12, 3.6f}, {3, 2.8f}, kRust);
    deck.Box({0, 12, 27.5f}, {3.1f, 1.2f, 2.9f}, kRubber);
    deck.Bar({0, 0, -26}, {0, 7, -26}, 0.25f, kOffWhite);
    deck.Bar({0, 9, 20}, {0, 15, 20}, 0.25f, kOffWhite);
    Spread(32, 6.4f, [&](float z) { Stack(deck.At(4, z - 1, 90), 1 + static_cast<int>(deck.Luck().Below(2))); });
}

void Tug(Site site) {
    // The stretch makes this short hull 14 * 0.2 * 1.7 = 4.76 m wide instead of 2.8 m. It applies
    // to the hull alone, as the cabin and the funnel start again from `site`.
    Hull(site.Scaled({1.7f, 1, 1}), 14, 2.2f, kRubber);
    OfficeBlock(site.Up(1.4f).At(0, -2.5f), {3, 3.2f, 3.6f}, kWhiteShed);
    site.At(0, 2.4f).Turn({{0.6f, 2}, {0.55f, 6}, {0, 6}}, 6, kSafetyYellow);
}

void Lighthouse(Site site) {
    site.Lump({9, 3.4f, 8}, Color::Hex(0x7C8590), 8);
    // Radius and height of the joint below a band. Each band ends on the rim where the next
    // begins, and the last at a radius of 1.6 m and a height of 19 m, where the profile of the
    // gallery starts.
    const auto rim = [](int band) { return Vec2(2.6f - band * 0.2f, 2 + band * 3.4f); };
    for (int band = 0; band < 5; ++band) site.Turn({rim(band), rim(band + 1)}, 10, band % 2 ? kRust : kOffWhite);
    site.Turn({{1.6f, 19}, {2.4f, 19.5f}, {2.4f, 20}, {0, 20}}, 10, kDarkSteel);
    site.Glowing().Turn({{1.2f, 20}, {1.2f, 21.8f}}, 8, kLamplight);
    site.Turn({{0, 21.8f}, {1.7f, 21.8f}, {0, 23.4f}}, 8, kRust);
}

void Gull(Site site) {
    for (const float side : {-1, 1})
        site.Glowing().Sheet({{0, 0, 0}, {side * 0.35f, 0.26f, 0.2f}, {side * 0.85f, 0.12f, 0.4f}}, kWhite);
}

void RopeCoil(Site site) {
    site.Turn({{0.38f, 0}, {0.36f, 0.08f}, {0.29f, 0.08f}, {0.27f, 0.15f}, {0.17f, 0.15f}, {0.17f, 0}}, 8, kBurlap);
    site.Shadowless().Bar({0.3f, 0.04f, -0.2f}, {0.7f, 0.04f, 0.3f}, 0.05f, kBurlap);
}

/// A flat rack laid across two stacks, with containers at its ends that soldiers wait between.
void ContainerBridge(Site site) {
    for (const float side : {-1, 1}) {
        Container(site.At(side * 5, 0, 90), side < 0 ? kSteelBlue : kMustard, 4);
        // Fills the space between the container's roof and the underside of the deck, which is
        // 0.32 m thick and has its top at `kDeckHeight`.
        site.Box({side * 5, kContainerHeight, 0}, {2, kDeckHeight - kContainerHeight - 0.32f, 3.2f}, kDarkSteel);
        for (const float z : {-1.3f, 1.3f}) {
            Container(site.At(side * 5.3f, z).Up(kDeckHeight).Scaled({1, 0.9f, 0.45f}), site.Luck().Pick(kBoxes), 3.4f);
        }
    }
    // The way runs under the deck, so only its edges are painted: from below it is dark steel, not an orange slab.
    site.Walkable().Box({0, kDeckHeight - 0.32f, 0}, {14, 0.32f, 3.7f}, kDarkSteel);
    for (const Site& edge : site.FrontAndBack(3.7f)) {
        edge.Panel({0, kDeckHeight - 0.16f}, {14, 0.32f}, kRust);
        Stencil(edge, {0, kDeckHeight - 0.16f}, 0.22f, 4071, kOffWhite, 2);
    }
}

void Water(Site place) {
    const Site sea = place.Up(kSeaLevel);
    // The western strip runs the full length and the southern one starts at its edge, so the two
    // sheets of water meet without lying on top of each other.
    Terrain(sea, {{-300, -300}, {kQuayCorner.x, 300}}, kSea, 0.06f);
    Terrain(sea, {{kQuayCorner.x, -300}, {300, kQuayCorner.y}}, kSea, 0.06f);
    for (int i = 0; i < 90; ++i) {
        // The first step only turns and the second moves outwards, so the waves fan out 42 to 100
        // m from the middle of the place, to its south and west.
        const Site wave = sea.At(0, 0, sea.Luck().Between(120, 300)).At(0, sea.Luck().Between(42, 100));
        wave.Mark({{-2.2f, 0}, {0, 0.6f}, {2.2f, 0}, {0, -0.6f}}, Color::Hex(0x9CD2E0), 3);
    }
    // Centred half its length from the corner, so that it starts there: 98 m from z = -33 to 65.
    // The southern edge does the same with 84 m.
    QuayEdge(place.At(kQuayCorner.x, kQuayCorner.y + 49, -90), 98);
    QuayEdge(place.At(kQuayCorner.x + 42, kQuayCorner.y, 180), 84);
}

/// The long quay under the cranes.
void Berth(Site place) {
    // The hull is a fifth as wide as it is long, so its side lies at -27.2 + 6.4 = -20.8, 0.8 m
    // off the edge of the quay. A longer ship is also wider and has to lie farther out.
    Freighter(place.At(-27.2f, 26).Up(kSeaLevel));
    Crane(place.At(-11.5f, 42), kRust);
    Crane(place.At(-11.5f, 60), kSteelBlue);
    // The cables end 9 + 6.4 = 15.4 m plus a container's height above the quay, and the underside
    // of the crane's boom is at 17.9 m. Change these heights together.
    HangingContainer(place.At(-14, 42, 12).Up(9), 6.4f, kSeaGreen);
    QuaysideCargo(place.At(-15, 11).Mirrored(), kMustard);
    QuaysideCargo(place.At(-17, -8, -90), kSeaGreen);
    // The rails run under the legs of both cranes, 7 m to either side of x = -11.5.
    for (const float x : {-18.5f, -4.5f}) place.Mark({x, 25}, {0.25f, 70}, kDarkSteel, 2);
}

/// Stacks between the berth and an alley, with the sheds at its northern end.
void ContainerYard(Site place) {
    StackRow(place.At(-2, 2, 90), {2, 2, 1, 1});
    StackRow(place.At(8.6f, 1, -90), {2, 3, 2});
    StackRow(place.At(23.4f, 1, 90), {2, 2, 3});
    // The rows on both sides have their frontages at 8.6 and 23.4. That leaves 14.8 m with its
    // middle at 16, so the 14 m deck fits with 0.4 m to spare at each end.
    ContainerBridge(place.At(16, 1));
    ContainerTerrace(place.At(3, 36));
    JibCrane(place.At(2, 56), kSafetyYellow);
    Blockhouse(place.At(25, 27, 70), kWhiteShed);
    Warehouse(place.At(17, 40, 10), {12, 6.4f, 12}, kBrickShed);
    Warehouse(place.At(38, 27, 90), {14, 7.4f, 12}, kBlueShed);
    JibCrane(place.At(44, 46, 50), kRust);
}

/// The open end of the pier, and what lies out in the roads.
void PierHead(Site place) {
    QuaysideCargo(place.At(21, -29.5f, 180), kRust);
    GuardPost(place.At(-11, -30, 190).Mirrored(), kSteelBlue, kOffWhite, kRust);
    JibCrane(place.At(40, -28, 100), kSteelBlue);
    Warehouse(place.At(31, -19, 90), {10, 6, 9}, kBrickShed);
    const Site sea = place.Up(kSeaLevel);
    Lighthouse(sea.At(14, -84));
    Tug(sea.At(-30, -52, 110));
    Tug(sea.At(-38, -14, 20));
    Freighter(sea.At(-85, -105, 130).Distant());
    for (const Vec2& at : {Vec2(-14, -44), Vec2(-22, -6), Vec2(12, -42), Vec2(18, -50), Vec2(-26, -40)})
        Gull(place.At(at.x, at.y, at.x * 9).Up(place.Luck().Between(8, 13)).Tilted({0, 0, 15}));
}

void Dress(Grounds grounds) {
    // Comes before LineLane, so that cover gets its pick of the ground and the posts have to fit
    // in around it.
    grounds.Furnish(
        {.low = {[](Site at) { LowCrates(at, kWood); }, [](Site at) { Barrels(at, kSteelBlue, kRust); },
                 [](Site at) { RoadBlock(at, kRust); }, [](Site at) { PipeStack(at, kRust); },
                 [](Site at) { PalletLoads(at, kOffWhite, kSeaGreen); }},
         .tall = {[](Site at) { CrateStack(at, kWood); }, CableDrum, [](Site at) { CrateStack(at, kSteelBlue); }},
         .big = {Forklift,
                 [](Site at) {
                     // Turned because a big footprint runs along z while a container lies along x.
                     // The scale trims its width, for which Cover allows 2.3 m.
                     Container(at.At(0, 0, 90).Scaled({1, 1, 0.92f}), at.Luck().Pick(kBoxes), 4.4f);
                 },
                 [](Site at) { Van(at, kRust, kSteelBlue); }}});
    // This Floodlight is a free function that takes a Site, not the method of Grounds with the
    // same name.
    grounds.LineLane(34, 4, [](Site at) { Floodlight(at, 8, kOffWhite); });
    grounds.LineLane(21, 2, TrafficCone);
    for (const float offset : {-1.3f, 1.3f}) grounds.MarkLane(offset, 0.13f, kSafetyYellow, 3);
    grounds.Foregrounds({[](Site at) { Manhole(at, kQuay); }, Planks, [](Site at) { Crack(at, kQuay); },
                         [](Site at) { Drain(at, kQuay); }, RopeCoil});
    grounds.Scatter(4, 0.3f, 8, [](Site at) {
        // The size of 1.3 stays under a third of the 4 m square, 1.33, which is the limit Scatter
        // sets against overlaps.
        Stain(at, {1.3f, 0.75f}, at.Luck().Chance(0.5f) ? kQuay.Shaded(0.9f) : Color::Hex(0x9CB6C6), 1);
    });
}

void Build(Site place, const PlaceRoutes& routes) {
    Terrain(place, {kQuayCorner, {200, 200}}, kQuay, 0.05f);
    Spread(60, 6, [&](float z) { place.Mark({4, z}, {46, 0.06f}, kQuay.Shaded(0.78f), 2); });
    Water(place);
    Berth(place);
    ContainerYard(place);
    PierHead(place);
    Dress({place, routes});

    // Added after Dress, so the mountains are not among the buildings that Grounds looks at. They
    // are lowered to sea level to stand at the height of the water.
    Around(place.Distant(), 14, 270, 310, [](Site at) {
        Mountain(at.Up(kSeaLevel), 85, at.Luck().Between(22, 50), Color::Hex(0x4F7F78), Color::Hex(0x5F8E78));
    });
    Clouds(place, 18, Color::Hex(0xFFF6E6), Color::Hex(0xD9D8E2));
}

}  // namespace

Place Harbour() {
    return {.name = "Harbour",
            .routesFile = "harbour.json",
            .look = {.skyTop = Color::Hex(0x4A8CCB),
                     .skyHorizon = Color::Hex(0xF6E6D0),
                     .skyGround = Color::Hex(0x9FB4C0),
                     .fogColor = Color::Hex(0xD5DFE4),
                     .fogStart = 22,
                     .fogEnd = 280,
                     .toSun = glm::normalize(Vec3(0.62f, 0.66f, -0.42f)),
                     .sunColor = {0.6f, 0.49f, 0.32f},
                     .skyLight = {0.68f, 0.76f, 0.9f},
                     .groundLight = {0.98f, 0.94f, 0.92f}},
            .postcard = Camera::LookingAt({-19, 4.2f, -27}, {-19, 7.5f, 10}, 56),
            .build = Build};
}

}  // namespace bake

/*
 * Builds props from boxes, tapers, turned profiles and flat panels, placed in the axes of the site
 * they are given. Larger props are put together from smaller ones, such as crates, barrels and
 * pallet loads, while marks on the ground and on faces use layer numbers to lie over one another.
 * Variation comes from the site's Luck, so adding or reordering draws can change what is built
 * after them.
 */
#include "bake/places/props/clutter.h"

#include <cmath>
#include <string>

#include "bake/places/props/palette.h"

namespace bake {
namespace {

using namespace palette;

void Crate(Site site, Vec3 size, Color color) {
    site.Box({0, 0, 0}, size, color);
    site.At(0, -size.z / 2).EachWall(size, [&](Site wall, float width) {
        // Half the wall less a frame of 0.11 m: a wall 1.2 m wide and 0.88 m high gives (0.49,
        // 0.33). The two dark triangles each stop 0.1 m short of the diagonal's ends, which leaves
        // a brace between them from lower left to upper right.
        const Vec2 inner = Vec2(width, size.y) / 2.0f - 0.11f;
        const Site middle = wall.Up(size.y / 2);
        middle.Panel({-inner + Vec2(0, 0.1f), {-inner.x, inner.y}, inner - Vec2(0.1f, 0)}, color.Shaded(0.7f));
        middle.Panel({-inner + Vec2(0.1f, 0), {inner.x, -inner.y}, inner - Vec2(0, 0.1f)}, color.Shaded(0.7f));
    });
}

void Barrel(Site site, Color color) {
    site = site.OneShadow();
    site.Turn({{0.31f, 0}, {0.31f, 0.88f}, {0, 0.88f}}, 6, color);
    // The band is 2 cm wider in radius than the barrel, so it stands clear of the side instead of
    // sharing its surface.
    site.Turn({{0.33f, 0.34f}, {0.33f, 0.55f}}, 6, Lerp(color, kOffWhite, 0.6f));
}

void PalletLoad(Site site, Color color) {
    site = site.OneShadow();
    Pallet(site.Shadowless());
    for (int layer = 0; layer < 3; ++layer) {
        // Starts at 0.15 m, the top of the pallet's deck. Three layers of 0.24 m end at 0.87 m,
        // within the 0.9 m that low cover may have.
        const Site sacks = site.Up(0.15f + layer * 0.24f).At(0, 0, site.Luck().Between(-6, 6));
        sacks.Taper({0, 0, 0}, {1.16f, 0.24f, 0.88f}, {1.04f, 0.76f}, color.Shaded(layer == 1 ? 0.85f : 1));
    }
}

}  // namespace

void LowCrates(Site site, Color color) {
    Crate(site.At(-0.65f, 0, 4), {1.2f, 0.88f, 0.85f}, color);
    Crate(site.At(0.6f, 0.03f, -7), {1.05f, 0.7f, 0.8f}, color.Shaded(0.88f));
}

void CrateStack(Site site, Color color) {
    site = site.OneShadow();
    Crate(site, {1.7f, 1.25f, 1.4f}, color.Shaded(0.88f));
    // Raised by exactly the lower crate's height; a change to one needs the other. The stack is
    // 2.3 m high.
    Crate(site.Up(1.25f).At(0.05f, 0, 9), {1.35f, 1.05f, 1.15f}, color);
}

void Barrels(Site site, Color color, Color other) {
    Barrel(site.At(-0.68f, 0.08f), color);
    Barrel(site.At(0, -0.12f, 20), other);
    Barrel(site.At(0.7f, 0.1f, 40), color);
}

void Sandbags(Site site, Color color) {
    constexpr float kBag = 0.76f;
    constexpr float kRowShifts[] = {-0.06f, 0.08f, 0};
    const Outline bag = {{-0.39f, 0.13f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.39f, 0.13f}, {0.32f, 0}, {-0.32f, 0}};
    site = site.OneShadow();
    // A dark core inside the wall, so that gaps between the turned bags show shade and not
    // daylight.
    site.Box({0, 0, 0}, {1.8f, 0.55f, 0.3f}, color.Shaded(0.5f));
    for (int row = 0; row < 3; ++row) {
        // Two rows of three bags and one of two. Bags are 0.78 m wide at a spacing of 0.76 m, and
        // 0.3 m high at a rise of 0.28 m, so they press 2 cm into their neighbours. The top row
        // ends at 0.86 m.
        Spread(kBag * (row < 2 ? 3 : 2), kBag, [&](float x) {
            const Color cloth = color.Shaded(site.Luck().Between(0.84f, 1.04f));
            const Site bed = site.Up(row * 0.28f).At(x + kRowShifts[row], 0, site.Luck().Between(-7, 7));
            bed.Add(Extrude(bag, 0.62f - row * 0.07f, cloth));
        });
    }
}

void RoadBlock(Site site, Color stripes) {
    site = site.OneShadow();
    site.Taper({0, 0, 0}, {2.5f, 0.35f, 0.7f}, {2.5f, 0.28f}, kConcrete.Shaded(0.9f));
    site.Box({0, 0.35f, 0}, {2.5f, 0.53f, 0.28f}, kConcrete);
    // The 0.28 m is the depth of the upright box, which puts the stripes on its faces. They reach
    // from 0.47 to 0.77 m, inside the box's 0.35 to 0.88 m.
    for (const Site& face : site.FrontAndBack(0.28f)) HazardStripes(face, {0, 0.62f}, {2.3f, 0.3f}, kOffWhite, stripes);
}

void BlastWall(Site site, Color band) {
    site = site.OneShadow();
    site.Taper({0, 0, 0}, {1.8f, 0.45f, 1.1f}, {1.8f, 0.4f}, kConcrete.Shaded(0.88f));
    site.Up(0.45f).Add(
        Extrude({{-0.9f, 0}, {-0.9f, 1.8f}, {-0.7f, 2}, {0.7f, 2}, {0.9f, 1.8f}, {0.9f, 0}}, 0.4f, kConcrete));
    // Drawn once before the loop, so both faces carry the same number.
    const int number = 1 + static_cast<int>(site.Luck().Below(9));
    for (const Site& face : site.FrontAndBack(0.4f)) {
        face.Panel({0, 0.95f}, {1.8f, 0.35f}, band);
        Stencil(face, {0, 1.7f}, 0.6f, number, kDarkSteel);
    }
}

void Pallet(Site site) {
    site = site.OneShadow();
    site.Box({0, 0, 0}, {1.1f, 0.1f, 0.85f}, kDarkWood.Shaded(0.6f));
    site.Box({0, 0.1f, 0}, {1.25f, 0.05f, 0.95f}, kWood);
}

void PalletLoads(Site site, Color color, Color other) {
    PalletLoad(site.At(-0.66f, 0), color);
    PalletLoad(site.At(0.66f, 0), other);
}

void PipeStack(Site site, Color color) {
    site = site.OneShadow();
    // `at.x` is the offset across the stack, used as z, and `at.y` the height. The third pipe lies
    // in the groove between the lower two. Height also sets the shade: 0.87 for the lower pipes,
    // 0.99 for the top one.
    for (const Vec2& at : {Vec2(-0.25f, 0.23f), Vec2(0.25f, 0.23f), Vec2(0, 0.64f)}) {
        const float shift = site.Luck().Between(-0.12f, 0.12f);
        site.Pipe({shift - 1.25f, at.y, at.x}, {shift + 1.25f, at.y, at.x}, 0.25f, color.Shaded(0.8f + at.y * 0.3f));
    }
    for (const float x : {-0.75f, 0.75f}) site.Taper({x, 0, 0}, {0.1f, 0.89f, 1.25f}, {0.1f, 0.32f}, kDarkSteel);
}

void CableDrum(Site site) {
    site = site.OneShadow();
    // The flanges fill z from -0.5 to -0.42 and from 0.42 to 0.5, with the core between them. The
    // whole is 1 m deep, the depth FrontAndBack needs below to put the panels on the outer faces.
    for (const float z : {-0.5f, 0.42f}) site.Pipe({0, 0.97f, z}, {0, 0.97f, z + 0.08f}, 1.02f, kWood, 10);
    site.Pipe({0, 0.97f, -0.42f}, {0, 0.97f, 0.42f}, 0.75f, kRubber, 8);
    for (const Site& face : site.Up(0.97f).FrontAndBack(1)) {
        face.Panel(RegularOutline(0.72f, 10), kWood.Shaded(0.8f));
        face.Panel(RegularOutline(0.22f, 6), kDarkSteel, 2);
    }
}

void Generator(Site site, Color color) {
    site = site.OneShadow();
    site.Box({0, 0, 0}, {1.9f, 0.15f, 0.9f}, kDarkSteel);
    site.Up(0.15f).Add(ExtrudeSide(
        {{-0.4f, 0}, {-0.4f, 0.6f}, {-0.28f, 0.73f}, {0.28f, 0.73f}, {0.4f, 0.6f}, {0.4f, 0}}, 1.8f, color));
    // The housing's sides are upright only up to 0.75 m, where they begin to slope in. Vents and
    // control panel end by 0.65 m, so they stay on the flat part.
    for (const Site& face : site.FrontAndBack(0.8f)) {
        for (const float y : {0.32f, 0.46f, 0.6f}) face.Panel({-0.35f, y}, {0.8f, 0.07f}, kGloom);
        face.Panel({0.5f, 0.48f}, {0.45f, 0.34f}, kDarkSteel);
        face.Glowing().Panel({0.42f, 0.54f}, {0.09f, 0.09f}, Color::Hex(0x7CF08A), 2);
    }
}

void TrafficCone(Site site) {
    site = site.OneShadow().Topped(kClear);
    site.Mark({0, 0}, {0.42f, 0.42f}, kRubber, 4);
    site.Turn({{0.17f, 0}, {0, 0.66f}}, 5, Color::Hex(0xF0671E));
    // Follows the cone's slope 1.2 cm outside it: at 0.26 m up the cone's radius is 0.103 and the
    // band's 0.115.
    site.Turn({{0.115f, 0.26f}, {0.074f, 0.42f}}, 5, kOffWhite);
}

void Manhole(Site site, Color ground) {
    site.Mark(RegularOutline(0.5f, 10), ground.Shaded(0.62f), 3);
    site.Mark(RegularOutline(0.42f, 10), ground.Shaded(0.8f), 4);
    // The outer bars are shorter, 0.44 m against 0.64 m, to stay within the round lid.
    for (const float z : {-0.2f, 0.0f, 0.2f}) site.Mark({0, z}, {0.64f - std::abs(z), 0.06f}, ground.Shaded(0.62f), 5);
}

void Drain(Site site, Color ground) {
    site.Mark({0, 0}, {1, 0.6f}, ground.Shaded(0.78f), 4);
    Spread(0.9f, 0.15f, [&](float x) { site.Mark({x, 0}, {0.07f, 0.46f}, ground.Shaded(0.4f), 5); });
}

void Crack(Site site, Color ground) {
    const Site turned = site.At(0, 0, site.Luck().Between(0, 360));
    // A thin triangle that narrows to a point at `to`. Its base runs along the (1, 1) diagonal, so
    // a split in that direction would have no width.
    const auto split = [&](Vec2 from, Vec2 to) {
        turned.Mark({from - Vec2(0.03f), from + Vec2(0.03f), to}, ground.Shaded(0.68f), 4);
    };
    split({0, 0}, {0.45f, -0.3f});
    split({0, 0}, {-0.35f, 0.3f});
    // The last three splits begin on or close beside the first two, so they read as branches.
    split({0.3f, -0.2f}, {0.75f, -0.25f});
    split({-0.25f, 0.22f}, {-0.3f, 0.75f});
    split({-0.1f, 0.08f}, {-0.6f, 0});
}

void Planks(Site site) {
    site.At(0, 0, 25).Box({0, 0, 0}, {1.3f, 0.06f, 0.2f}, kWood);
    // Starts 1 cm below the top of the first plank, so it rests across it without a gap.
    site.At(0.1f, 0.1f, -35).Box({0, 0.05f, 0}, {1.1f, 0.05f, 0.18f}, kWood.Shaded(0.82f));
}

void FallenTyre(Site site) {
    site.Turn({{0.4f, 0}, {0.4f, 0.11f}, {0.33f, 0.16f}, {0.21f, 0.16f}, {0.21f, 0}}, 8, kDarkSteel);
}

void Litter(Site site, Color color, Color other) {
    for (int piece = 0; piece < 7; ++piece) {
        // Steps of 137.5 degrees with a growing distance, 0.15 to 0.69 m, make a spiral that
        // spreads the pieces without rows. The second turn only spins the piece where it lies.
        const Site at = site.At(0, 0, piece * 137.5f).At(0, 0.15f + piece * 0.09f, site.Luck().Between(0, 180));
        at.Mark({{-0.11f, 0}, {0, 0.06f}, {0.1f, 0}, {0.02f, -0.06f}}, piece % 2 ? color : other, 4);
    }
}

void HazardStripes(Site site, Vec2 centre, Vec2 size, Color ground, Color stripes, int layer) {
    site.Panel(centre, size, ground, layer);
    const float y = size.y / 2;
    // Each stripe spans four times `y`, twice the strip's height, and the spacing is 2.4 times the
    // height. On the road block's 0.3 m strip that is 0.6 m in every 0.72 m, so stripes don't
    // touch.
    Spread(size.x, size.y * 2.4f, [&](float x) {
        const Vec2 at = centre + Vec2(x, 0);
        site.Panel({at + Vec2(-2 * y, -y), at + Vec2(0.2f * y, -y), at + Vec2(2 * y, y), at + Vec2(-0.2f * y, y)},
                   stripes, layer + 1);
    });
}

// Bars are laid out for a digit one unit high and then scaled by `height`. `number` must not be
// negative, since a minus sign would index outside the digit table.
void Stencil(Site site, Vec2 centre, float height, int number, Color color, int layer) {
    // Top, upper right, lower right, bottom, lower left, upper left and middle, from the lowest bit up.
    constexpr int kBarsOfDigit[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    constexpr Vec2 kBars[] = {{0, 0.42f},      {0.2f, 0.24f},  {0.2f, -0.24f}, {0, -0.42f},
                              {-0.2f, -0.24f}, {-0.2f, 0.24f}, {0, 0}};
    const std::string digits = std::to_string(number);
    // A mirrored site would show the digits back to front, so x is negated for both the bars and
    // the order of the digits.
    const float direction = site.IsMirrored() ? -1 : 1;
    for (std::size_t place = 0; place < digits.size(); ++place) {
        // Centres the number: two digits sit at -0.36 and 0.36 times the height.
        const Vec2 offset{(place - (digits.size() - 1) / 2.0f) * 0.72f, 0};
        for (int bar = 0; bar < 7; ++bar) {
            if (!(kBarsOfDigit[digits[place] - '0'] >> bar & 1)) continue;
            // Bars on the centre line lie flat, and those at the sides stand upright.
            const Vec2 size = kBars[bar].x == 0 ? Vec2(0.42f, 0.16f) : Vec2(0.16f, 0.48f);
            site.Panel(centre + (offset + kBars[bar]) * Vec2(direction, 1) * height, size * height, color, layer);
        }
    }
}

}  // namespace bake

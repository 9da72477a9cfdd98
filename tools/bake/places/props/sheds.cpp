/*
 * Puts together works buildings and freight containers from boxes, flat panels and roofs, all
 * placed through a `Site`. The three buildings first raise a body with Walls, whose front face
 * lies on the plane z = 0, then hand wall sites to the detail helpers, which draw in that wall's
 * own x and y. Overlapping panels are ordered by their last argument, mostly 2 for trim, 3 for the
 * leaf or pane and 4 for detail across it. Lit windows, door numbers and the choice of front are
 * drawn from the site's Luck.
 */
#include "bake/places/props/sheds.h"

#include "bake/places/props/clutter.h"
#include "bake/places/props/palette.h"
#include "bake/places/props/structures.h"

namespace bake {
namespace {

using namespace palette;

/// Two panes in a frame.
void Window(Site wall, Vec2 centre, Vec2 size, const Livery& livery) {
    // Drawn once and kept, because the pane's glow and its colour must agree.
    const bool isLit = wall.Luck().Chance(livery.litWindows);
    wall.Panel(centre, size + 0.18f, livery.trim, 2);
    (isLit ? wall.Glowing() : wall).Panel(centre, size, isLit ? kLamplight : kGlass, 3);
    wall.Panel(centre, {0.08f, size.y}, livery.trim, 4);
}

void RollerDoor(Site wall, Vec2 size, const Livery& livery) {
    // Raised by half of the extra height, so the frame shows 0.2 at the sides and top but still
    // starts at the ground.
    wall.Panel({0, size.y / 2 + 0.1f}, size + Vec2(0.4f, 0.2f), livery.trim, 2);
    wall.Panel({0, size.y / 2}, size, livery.door, 3);
    Spread(size.y, 0.55f, [&](float y) {
        wall.Panel({0, size.y / 2 + y}, {size.x, 0.05f}, livery.door.Shaded(0.72f), 4);
    });
}

void Walls(Site site, Vec3 size, const Livery& livery) {
    site.Walkable().Mottled(0.04f).Box({0, 0, size.z / 2}, size, livery.wall);
    site.EachWall(size, [&](Site wall, float width) {
        wall.Panel({0, 0.35f}, {width, 0.7f}, Lerp(livery.wall, kDarkSteel, 0.5f));
    });
}

void GarageFront(Site wall, const Livery& livery) {
    RollerDoor(wall.At(-1.6f, 0), {3, 2.4f}, livery);
    Stencil(wall, {1.1f, 2.3f}, 0.8f, 1 + static_cast<int>(wall.Luck().Below(9)), livery.trim);
    Window(wall, {3.2f, 1.9f}, {1.9f, 1}, livery);
}

// Everything on a front has to stay right of x = -4.36, where the edge of Blockhouse's ladder is.
// Here the canopy reaches -3.7.
void DockFront(Site wall, const Livery& livery) {
    for (const float x : {-1.9f, 1.9f}) RollerDoor(wall.At(x, 0), {2.4f, 2.2f}, livery);
    wall.Box({0, 2.62f, -0.45f}, {7.4f, 0.24f, 0.9f}, livery.trim);
    HazardStripes(wall.At(0, -0.9f), {0, 2.74f}, {7.4f, 0.24f}, kSafetyYellow, kRubber);
    Window(wall, {4.7f, 1.9f}, {1.1f, 0.8f}, livery);
}

void OfficeFront(Site wall, const Livery& livery) {
    wall.Panel({0, 1.15f}, {1.4f, 2.3f}, livery.trim, 2);
    wall.Panel({0, 1.05f}, {1.1f, 2.1f}, livery.door, 3);
    wall.Panel({0, 1.6f}, {0.5f, 0.5f}, kGlass, 4);
    GableRoof(wall.Up(2.35f).At(0, -0.2f), {1.6f, 0.4f, 0.4f}, livery.wall, livery.trim);
    for (const float x : {-2.6f, 2.4f, 4.5f}) Window(wall, {x, 1.8f}, {1.6f, 1.1f}, livery);
    wall.Shadowless().Box({-1.2f, 1.2f, -0.1f}, {0.45f, 0.7f, 0.2f}, kSteel);
}

}  // namespace

void Blockhouse(Site site, const Livery& livery) {
    const Vec3 size{11.7f, 3.6f, 7};
    // Mirrored before anything is built, so that the front, ladder and roof furniture swap sides
    // together and keep clear of each other.
    if (site.Luck().Chance(0.5f)) site = site.Mirrored();
    Walls(site, size, livery);
    Parapet(site, size, livery.trim);
    site.Luck().Pick(std::array{GarageFront, DockFront, OfficeFront})(site, livery);
    // Stops at 3.4, just below the parapet, which starts at 3.45.
    Ladder(site.At(-4.6f, 0), size.y - 0.2f, kDarkSteel);
    for (const Site& flank : site.At(0, size.z / 2).Flanks(size.x)) Window(flank, {0, 1.9f}, {2.4f, 1}, livery);

    const Site stairHead = site.Up(size.y).At(3.2f, 2.2f).OneShadow();
    stairHead.Box({0, 0, 1}, {2.8f, 2.3f, 2}, livery.wall);
    stairHead.Box({0, 2.3f, 1}, {3.1f, 0.16f, 2.3f}, livery.trim);
    stairHead.Panel({-0.5f, 0.95f}, {0.9f, 1.9f}, livery.door);
    const Site cooler = site.Up(size.y).At(-3.4f, 2.6f);
    cooler.Box({0, 0, 0.7f}, {2, 2, 1.4f}, kSteel);
    cooler.Up(1.25f).Panel(RegularOutline(0.6f, 8), kDarkSteel);
    cooler.Bar({0.6f, 2, 0.7f}, {0.6f, 4.6f, 0.7f}, 0.05f, kDarkSteel);
}

void Warehouse(Site site, Vec3 size, const Livery& livery) {
    const bool hasClerestory = size.y > 5.5f;
    Walls(site, size, livery);
    GableRoof(site.Up(size.y).At(0, size.z / 2), {size.x, size.x * 0.2f, size.z}, livery.wall, livery.trim);
    RollerDoor(site, {size.x * 0.36f, std::min(3.8f, size.y - 0.8f)}, livery);
    Stencil(site, {0, size.y + 0.5f}, size.x * 0.09f, 1 + static_cast<int>(site.Luck().Below(9)), livery.trim);
    site.EachWall(size, [&](Site wall, float width) {
        Spread(width, 3, [&](float x) {
            // A tall shed has its panes above 3.9, over a door of at most 3.8, so they can run the
            // full width. A lower one leaves out the middle: at 20 wide, nothing within 6 of the
            // centre.
            if (hasClerestory || std::abs(x) > size.x * 0.3f) Window(wall, {x, size.y - 1.2f}, {1.5f, 0.8f}, livery);
        });
        for (const float end : {-1, 1})
            wall.Panel({end * (width / 2 - 0.15f), size.y / 2}, {0.3f, size.y}, livery.trim, 2);
    });
}

void OfficeBlock(Site site, Vec3 size, const Livery& livery) {
    Walls(site, size, livery);
    site.Box({0, size.y, size.z / 2}, {size.x + 0.4f, 0.4f, size.z + 0.4f}, livery.trim);
    site.EachWall(size, [&](Site wall, float width) {
        // The limit keeps the top row's frames below the roof slab. A height of 9 gives rows at 2,
        // 4.8 and 7.6.
        for (float y = 2; y < size.y - 0.9f; y += 2.8f) {
            Spread(width - 0.6f, 2.8f, [&](float x) { Window(wall, {x, y}, {2, 1.1f}, livery); });
        }
    });
}

void Container(Site site, Color color, float length) {
    const Vec3 size{length, kContainerHeight, 2.4f};
    site.Walkable().Box({0, 0, 0}, size, color);
    for (const Site& doors : site.Flanks(length)) {
        doors.Panel({0, 1.3f}, {2.1f, 2.3f}, color.Shaded(0.8f));
        for (const float x : {-0.3f, 0.3f}) doors.Panel({x, 1.3f}, {0.06f, 2.3f}, Lerp(color, kOffWhite, 0.5f), 2);
    }
    // Drawn outside the loop so that both long sides match.
    const bool hasBadge = site.Luck().Chance(0.5f);
    for (const Site& side : site.FrontAndBack(size.z)) {
        Spread(length - 0.3f, 0.8f, [&](float x) { side.Panel({x, 1.3f}, {0.3f, 2.2f}, color.Shaded(0.8f)); });
        if (hasBadge)
            side.Panel({{-1.1f, 1.3f}, {0.6f, 1.3f}, {0.9f, 1.9f}, {-0.8f, 1.9f}}, Lerp(color, kOffWhite, 0.85f), 2);
    }
}

}  // namespace bake

/*
 * Models road and works vehicles from side profiles extruded across x, plus boxes, glass cabins
 * and wheels. A profile's points are z and y, with the nose at negative z. Truck and Tanker add a
 * load to one LorryChassis, while the others shape their own bodies. Axle and End are shared by
 * several: End draws on the plane z = 0 of its site, so a tail is the same call on a site moved
 * back and turned by 180 degrees.
 */
#include "bake/places/props/vehicles.h"

#include "bake/places/props/clutter.h"
#include "bake/places/props/palette.h"

namespace bake {
namespace {

using namespace palette;

constexpr Color kTailLight = Color::Hex(0xC8322B);

void Axle(Site site, float z, float track, float radius) {
    // The factor is the distance from the centre of an eight-sided wheel to the middle of a flat
    // side, cos 22.5°, so the tyre rests on a flat and not on a corner.
    const Site hub = site.At(0, z).Up(radius * 0.92f).Topped(kClear).Shadowless();
    hub.Pipe({-track / 2, 0, 0}, {track / 2, 0, 0}, radius, kRubber, 8);
    for (const Site& wheel : hub.Flanks(track)) wheel.Panel(RegularOutline(radius * 0.5f, 5), kSteel);
}

/// Grille or plate, lights and bumper, on the plane z = 0.
void End(Site site, float width, float height, Color lights) {
    site.Panel({0, height}, {width * 0.42f, 0.3f}, kGloom);
    // All widths are shares of `width`, so the lights, from 0.28 to 0.44 of it, clear the grille,
    // which ends at 0.21, on any vehicle.
    for (const float side : {-1, 1}) site.Panel({side * width * 0.36f, height}, {width * 0.16f, 0.2f}, lights);
    site.Shadowless().Box({0, height - 0.42f, 0}, {width + 0.06f, 0.18f, 0.24f}, kDarkSteel);
}

/// A glasshouse with pillars, on a body at `foot`. It narrows to `roof`.
void Cabin(Site site, Vec3 foot, Vec3 size, Vec2 roof, Color body) {
    site.Topped(kClear).Taper(foot, size, roof, kGlass);
    site.Box(foot + kUp * size.y, {roof.x + 0.08f, 0.08f, roof.y + 0.08f}, body);
    // The pillars join the corners of the foot to those of the roof, so they follow the slant of
    // the glass whatever the two sizes are.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 low = corner * Vec2(size.x, size.z) / 2.0f;
        const Vec2 high = corner * roof / 2.0f;
        site.Bar(foot + Vec3(low.x, 0, low.y), foot + Vec3(high.x, size.y, high.y), 0.085f, body);
    }
}

void LorryChassis(Site site, Color body) {
    const Site cab = site.OneShadow();
    cab.Add(ExtrudeSide({{-2.35f, 0.6f}, {-2.35f, 1.3f}, {-1.5f, 1.48f}, {-0.5f, 1.48f}, {-0.5f, 0.6f}}, 1.85f, body));
    // Stands on the level part of the profile, at y = 1.48 between z = -1.5 and -0.5. Changing one
    // means changing the other.
    Cabin(cab, {0, 1.48f, -1.02f}, {1.78f, 0.68f, 1}, {1.62f, 0.8f}, body);
    End(site.At(0, -2.35f), 1.85f, 1, kOffWhite);
    End(site.At(0, 2.3f, 180), 1.85f, 0.85f, kTailLight);
    site.Box({0, 0.3f, 0.3f}, {1.5f, 0.68f, 3.96f}, kGloom);
    for (const float z : {-1.55f, 1.4f}) Axle(site, z, 2.04f, 0.5f);
}

}  // namespace

void Truck(Site site, Color body, Color canvas) {
    LorryChassis(site, body);
    const Site load = site.At(0, 1).OneShadow();
    // Rests on the chassis, whose top is 0.3 + 0.68 = 0.98, and ends at 1.53, where the canvas
    // starts.
    load.Box({0, 0.98f, 0}, {2.1f, 0.55f, 2.8f}, body.Shaded(0.85f));
    load.Up(1.53f).Add(Extrude(
        {{-1.02f, 0}, {-1.02f, 0.85f}, {-0.65f, 1.2f}, {0.65f, 1.2f}, {1.02f, 0.85f}, {1.02f, 0}}, 2.74f, canvas));
    load.At(0, 1.37f, 180).Panel({{-0.7f, 1.55f}, {0.7f, 1.55f}, {0.3f, 2.5f}, {-0.3f, 2.5f}}, kGloom);
    for (const Site& flank : load.Flanks(2.04f)) {
        Spread(2.7f, 0.9f, [&](float x) { flank.Panel({x, 1.95f}, {0.07f, 0.84f}, canvas.Shaded(0.72f)); });
    }
}

void Tanker(Site site, Color body, Color tank) {
    LorryChassis(site, body);
    const Site load = site.OneShadow();
    load.Pipe({0, 1.75f, -0.4f}, {0, 1.75f, 2.35f}, 0.98f, tank, 8);
    // Turn spins its profile round the upright axis, so the tilt lays the band along the tank. Its
    // radius is 0.03 larger than the tank's, which keeps it from being buried.
    load.Up(1.75f).Tilted({90, 0, 0}).Turn({{1.01f, 0.7f}, {1.01f, 1.25f}}, 8, body);
    site.At(0, 2.35f, 180).Panel({{0, 1.4f}, {0.35f, 1.75f}, {0, 2.1f}, {-0.35f, 1.75f}}, kTailLight);
}

void Van(Site site, Color body, Color band) {
    const Site shell = site.OneShadow();
    shell.Add(ExtrudeSide({{-2.1f, 0.3f}, {-2.1f, 1.05f}, {-1.6f, 1.25f}, {-0.5f, 1.25f}, {-0.5f, 0.3f}}, 1.85f, body));
    Cabin(shell, {0, 1.25f, -1.02f}, {1.78f, 0.68f, 1.1f}, {1.62f, 0.7f}, body);
    const Vec3 box{1.95f, 2, 2.7f};
    shell.Box({0, 0.3f, 0.75f}, box, kOffWhite);
    // EachWall needs the middle of the box's front wall, not its centre: 0.75 - 2.7 / 2 = -0.6.
    site.At(0, -0.6f).EachWall(box, [&](Site wall, float width) { wall.Panel({0, 1.5f}, {width, 0.45f}, band); });
    site.At(0, 2.1f, 180).Panel({0, 1.55f}, {0.04f, 1.3f}, kDarkSteel, 2);
    End(site.At(0, -2.1f), 1.85f, 0.78f, kLamplight);
    End(site.At(0, 2.1f, 180), 1.9f, 0.7f, kTailLight);
    for (const float z : {-1.35f, 1.25f}) Axle(site, z, 2, 0.38f);
}

void Car(Site site, Color body) {
    const Site shell = site.OneShadow();
    shell.Add(ExtrudeSide({{-1.9f, 0.25f}, {-1.9f, 0.74f}, {-0.9f, 0.88f}, {1.6f, 0.88f}, {1.9f, 0.76f}, {1.9f, 0.25f}},
                          1.62f, body));
    // Covers z from -0.8 to 1.4, within the level stretch of the body from -0.9 to 1.6.
    Cabin(shell, {0, 0.88f, 0.3f}, {1.52f, 0.5f, 2.2f}, {1.28f, 1.35f}, body);
    End(site.At(0, -1.9f), 1.62f, 0.6f, kLamplight);
    End(site.At(0, 1.9f, 180), 1.62f, 0.6f, kTailLight);
    for (const float z : {-1.2f, 1.2f}) Axle(site, z, 1.7f, 0.34f);
}

void Forklift(Site site) {
    site.Add(ExtrudeSide({{-0.3f, 0.2f}, {-0.3f, 0.85f}, {1.2f, 1.25f}, {1.7f, 1.25f}, {1.9f, 0.9f}, {1.9f, 0.2f}},
                         1.2f, kSafetyYellow));
    HazardStripes(site.At(0, 1.9f, 180), {0, 0.55f}, {1.2f, 0.25f}, kSafetyYellow, kRubber);
    site.Shadowless().Box({0, 1, 0.95f}, {0.55f, 0.65f, 0.18f}, kRubber);
    site.Box({0, 2.1f, 0.55f}, {1.2f, 0.08f, 1.5f}, kDarkSteel);
    for (const float x : {-0.53f, 0.53f}) {
        // The four posts all end at 2.1, the underside of the roof plate.
        site.Bar({x, 0.85f, -0.25f}, {x, 2.1f, -0.1f}, 0.08f, kDarkSteel);
        site.Bar({x, 1.2f, 1.3f}, {x, 2.1f, 1.2f}, 0.08f, kDarkSteel);
        site.Shadowless().Bar({x * 0.7f, 0.1f, -0.45f}, {x * 0.7f, 2.7f, -0.45f}, 0.13f, kRubber);
    }
    for (const float z : {0.1f, 1.45f}) Axle(site, z, 1.36f, 0.35f);
    CrateStack(site.At(0, -1.3f), kWood);
}

void Snowcat(Site site, Color body) {
    const Site shell = site.OneShadow();
    const Outline track = {{-1.6f, 0}, {-2, 0.45f}, {-1.7f, 0.75f}, {1.7f, 0.75f}, {2, 0.45f}, {1.6f, 0}};
    for (const float x : {-0.8f, 0.8f}) shell.At(x, 0).Topped(kClear).Add(ExtrudeSide(track, 0.6f, kRubber));
    // The tracks are 0.6 wide and centred 0.8 out, so their outer faces are 2.2 apart, and the
    // wheels lie on those faces.
    for (const Site& flank : site.Up(0.37f).Flanks(2.2f)) {
        Spread(3.4f, 0.85f, [&](float x) { flank.At(x, 0).Panel(RegularOutline(0.27f, 6), kSteel); });
    }
    shell.Box({0, 0.5f, 0}, {1.9f, 1, 3.6f}, body);
    Cabin(shell, {0, 1.5f, 0}, {1.82f, 0.75f, 3.1f}, {1.6f, 2.6f}, body);
    End(site.At(0, -1.8f), 1.8f, 1.2f, kLamplight);
    End(site.At(0, 1.8f, 180), 1.8f, 1.2f, kTailLight);
    // Sits on the cabin's roof: 1.5 + 0.75 for the glass + 0.08 for the lid = 2.33.
    site.Glowing().Box({0.4f, 2.33f, -0.9f}, {0.2f, 0.18f, 0.2f}, Color::Hex(0xFFA526));
}

}  // namespace bake

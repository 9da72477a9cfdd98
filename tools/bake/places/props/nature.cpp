/*
 * Builds ground, plants, landforms and sky pieces from a few large faces, varied by the site's
 * Luck. Plants and landforms stand on the site they are given, and Around can supply such sites in
 * a ring. Sky pieces go through OnSky, which turns a direction into a distant site measured in
 * degrees; there, small steps in z decide what hides what.
 */
#include "bake/places/props/nature.h"

#include <cmath>

#include "bake/places/props/palette.h"

namespace bake {
namespace {

constexpr float kSkyDistance = 480;

/// A site on the sky that faces the middle of the place, in which one unit is one degree.
Site OnSky(Site place, Vec3 direction) {
    const Site turned = place.Distant().Glowing().Tilted(ToEuler(LookRotation(direction)));
    // At 480 m one degree spans 480 * pi / 180 = 8.38 m, which is the scale set here.
    return turned.At(0, kSkyDistance).Scaled(glm::radians(kSkyDistance));
}

/// Pushes each column of a turned shape in or out, the same at every height.
Mesh Crags(Mesh shape, float roughness, float phase) {
    // The swell depends on the angle alone, so pieces given the same roughness and phase still
    // meet where their rings match. Points on the axis stay put.
    return shape.Deform([&](Vec3 point) {
        const float angle = std::atan2(point.x, point.z);
        const float swell = 1 + roughness * std::sin(angle * 3 + phase) * std::cos(angle * 2 + phase * 3);
        return point * Vec3(swell, 1, swell);
    });
}

void Frond(Site crown, float droop, Color color) {
    // Two triangles share the edge from `left` to `right`, where the frond folds. A droop of 0.8
    // puts the fold at 0.05 m and the tip at -1.32 m; -0.35 lifts them to 0.625 and 0.29 m.
    const Vec3 left{-0.42f, 0.45f - droop * 0.5f, 1.4f};
    const Vec3 right{0.42f, left.y, left.z};
    crown = crown.OneShadow();
    crown.Sheet({{0, 0, 0}, left, right}, color.Shaded(0.85f));
    crown.Sheet({left, {0, -0.2f - droop * 1.4f, 2.9f - droop * 0.5f}, right}, color);
}

}  // namespace

void Terrain(Site site, Rect area, Color color, float mottle) {
    const auto [low, high] = area;
    const Site ground = site.Walkable().Shadowless().Topped(kClear).Mottled(mottle);
    ground.Add(Quad({low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}, color));
}

void Stain(Site site, Vec2 radii, Color color, int layer) {
    Outline outline = RegularOutline(1, 7);
    // Corners are only pulled inwards, by up to 30 percent, so the stain never exceeds `radii`.
    for (Vec2& point : outline) point *= radii * site.Luck().Between(0.7f, 1);
    site.At(0, 0, site.Luck().Between(0, 180)).Mark(outline, color, layer);
}

void GrassTuft(Site site, Color color) {
    for (const float turn : {0, 100, 170, 280}) {
        const Vec3 tip{site.Luck().Between(0.05f, 0.2f), site.Luck().Between(0.11f, 0.165f), 0.06f};
        site.Shadowless().At(0, 0, turn).Sheet({{-0.02f, 0, 0}, {0.06f, 0, 0}, tip}, color);
    }
}

void Palm(Site site, float height) {
    constexpr int kJoints = 3;
    constexpr int kFronds = 10;
    // The lean grows with the square of the height: a palm of 6 m is 0.13, 0.53 and 1.2 m off at
    // its three joints.
    const auto trunk = [&](int joint) {
        const float share = static_cast<float>(joint) / kJoints;
        return Vec3(0, height * share, -height * 0.2f * share * share);
    };
    for (int joint = 0; joint < kJoints; ++joint) {
        // Each length runs 5 cm past its joint, to cover the gap where the trunk bends.
        site.Bar(trunk(joint), trunk(joint + 1) + kUp * 0.05f, 0.34f - joint * 0.04f, Color::Hex(0x94704A));
    }
    const Site crown = site.Up(height).At(0, trunk(kJoints).z);
    for (int frond = 0; frond < kFronds; ++frond) {
        const Site turned = crown.At(0, 0, 360.0f * frond / kFronds + site.Luck().Between(-10, 10));
        // Drooping and rising fronds alternate; an even kFronds keeps that up where the ring
        // closes.
        Frond(turned, frond % 2 ? 0.8f : -0.35f, Color::Hex(frond % 2 ? 0x4C9444 : 0x72B64E));
    }
}

void Pine(Site site, float height, Color snow) {
    // Modelled one unit high and scaled: the top tier starts at 0.66 and adds 0.34.
    const Site tree = site.At(0, 0, site.Luck().Between(0, 60)).Scaled(height).Topped(kClear).OneShadow();
    const Color needles = Color::Hex(0x3A7362).Shaded(site.Luck().Between(0.85f, 1.15f));
    tree.Turn({{0.03f, 0}, {0.03f, 0.2f}}, 3, palette::kDarkWood);
    // Each tier is its radius, the height of its foot and its own height.
    for (const Vec3& tier : {Vec3(0.27f, 0.14f, 0.42f), Vec3(0.2f, 0.4f, 0.36f), Vec3(0.13f, 0.66f, 0.34f)}) {
        const Site bough = tree.Up(tier.y).At(0, 0, tier.y * 130);
        // Needles and snow share the ring at 0.55 of the radius and 0.45 of the tier's height, so
        // they meet without a gap.
        bough.Turn({{0, 0.02f}, {tier.x, 0}, {tier.x * 0.55f, tier.z * 0.45f}}, 5, needles);
        bough.Turn({{tier.x * 0.55f, tier.z * 0.45f}, {0, tier.z}}, 5, snow);
    }
}

void Cypress(Site site, float height) {
    site.Scaled(height).Turn({{0.02f, 0}, {0.1f, 0.2f}, {0.085f, 0.6f}, {0, 1}}, 6, Color::Hex(0x5E8C50));
}

void Around(Site place, int count, float nearest, float farthest, const std::function<void(Site)>& build) {
    for (int i = 0; i < count; ++i) {
        // Shifts each bearing by up to 0.3 of a step, so neighbours stay at least 0.4 of a step
        // apart. With 12 sites the step is 30 degrees and the least gap 12.
        const Site bearing = place.At(0, 0, 360 * (i + place.Luck().Between(-0.3f, 0.3f)) / count);
        build(bearing.At(0, place.Luck().Between(nearest, farthest)));
    }
}

void Mesa(Site site, Vec3 radii, Color rock, Color band) {
    // One phase for all strata, because they share rings at heights 0.68 and 0.8 that would
    // otherwise come apart.
    const float phase = site.Luck().Between(0, 10);
    const auto stratum = [&](const std::vector<Vec2>& profile, Color color) {
        site.Add(Crags(Lathe(profile, 9, color), 0.3f, phase).Scale(radii));
    };
    stratum({{1.5f, 0}, {0.85f, 0.45f}, {0.8f, 0.68f}}, rock);
    stratum({{0.8f, 0.68f}, {0.76f, 0.8f}}, band);
    stratum({{0.76f, 0.8f}, {0.7f, 1}, {0, 1}}, rock);
}

void Mountain(Site site, float radius, float height, Color rock, Color cap) {
    const float phase = site.Luck().Between(0, 10);
    const auto ridged = [&](Vec3 point) {
        // The factor y * (1 - y) is zero at the foot and the summit, so the ridges leave both at
        // their heights. Halfway up they shift points by at most 0.14 of the height. This works on
        // the unit shape, so the scaling has to come last.
        const float ridge = std::sin(point.x * 9 + point.z * 13 + phase) * point.y * (1 - point.y);
        return Vec3(point.x + point.y * 0.2f * std::sin(phase), point.y + ridge * 0.55f, point.z) *
               Vec3(radius, height, radius);
    };
    site.Add(Crags(Lathe({{1, 0}, {0.5f, 0.48f}}, 9, rock), 0.25f, phase).Deform(ridged));
    site.Add(Crags(Lathe({{0.5f, 0.48f}, {0, 1}}, 9, cap), 0.25f, phase).Deform(ridged));
}

void Clouds(Site place, int count, Color top, Color underside) {
    Dice& dice = place.Luck();
    for (int i = 0; i < count; ++i) {
        // Clouds alternate between a low band, 15 to 21 degrees up, and a high one, 24 to 33,
        // which helps to keep neighbours apart.
        const Vec3 angles{-(i % 2 ? dice.Between(15, 21) : dice.Between(24, 33)), 360.0f * i / count, 0};
        // A negative width mirrors the cloud, so the one outline gives two shapes.
        const Vec3 stretch{dice.Between(0.8f, 1.4f) * (dice.Chance(0.5f) ? 1 : -1), dice.Between(0.7f, 1.1f), 1};
        const Site cloud = OnSky(place, FromEuler(angles) * kForward).At(0, -2).Scaled(stretch);
        cloud.Panel({{-5.2f, 0}, {-4.1f, 1.2f}, {-2.6f, 1.4f}, {-1, 0}}, top);
        cloud.Panel({{-3.4f, 0}, {-2.5f, 2}, {-1.2f, 2.8f}, {0.4f, 2.6f}, {1.5f, 1.5f}, {1.8f, 0}}, top);
        cloud.Panel({{0.6f, 0}, {1.2f, 1.6f}, {2.8f, 1.8f}, {3.9f, 0.9f}, {5.8f, 0}}, top);
        cloud.Panel({{-5.2f, 0}, {5.8f, 0}, {4.2f, -0.55f}, {-4.2f, -0.55f}}, underside);
    }
}

void SkyDisc(Site place, Vec3 direction, float radius, Color color, Color sky) {
    const Site disc = OnSky(place, direction);
    disc.Panel(RegularOutline(radius * 1.9f, 20), Lerp(sky, color, 0.15f));
    // Each smaller disc comes 0.4 units nearer, about 3.4 m, so it lies in front of the wider one
    // without sharing its depth. The mix goes from 15 to 35 percent to the full colour.
    disc.At(0, -0.4f).Panel(RegularOutline(radius * 1.4f, 20), Lerp(sky, color, 0.35f));
    disc.At(0, -0.8f).Panel(RegularOutline(radius, 20), color);
}

void Stars(Site place, int count) {
    Dice& dice = place.Luck();
    for (int i = 0; i < count; ++i) {
        const Vec3 angles{-dice.Between(12, 55), dice.Between(0, 360), 0};
        const float size = dice.Between(0.07f, 0.16f);
        // One unit beyond the sky's distance, which puts stars behind the discs and clouds.
        OnSky(place, FromEuler(angles) * kForward).At(0, 1).Panel(RegularOutline(size, 3), Color::Hex(0xDDE6FF));
    }
}

}  // namespace bake

#pragma once

#include "bake/places/scenery/site.h"

// Ground, plants, the skyline and the sky.

namespace bake {

/// Level ground that can be walked on; the rectangle is in x and z.
void Terrain(Site site, Rect area, Color color, float mottle);
/// A roundish patch of paint on the ground.
void Stain(Site site, Vec2 radii, Color color, int layer);
void GrassTuft(Site site, Color color);
/// It leans towards -z.
void Palm(Site site, float height);
/// Its boughs carry `snow`.
void Pine(Site site, float height, Color snow);
void Cypress(Site site, float height);

/// Calls `build` on sites all round the place, each with its front towards the middle.
void Around(Site place, int count, float nearest, float farthest, const std::function<void(Site)>& build);
void Mesa(Site site, Vec3 radii, Color rock, Color band);
/// The upper part has the colour `cap`.
void Mountain(Site site, float radius, float height, Color rock, Color cap);
void Clouds(Site place, int count, Color top, Color underside);
/// The sun or the moon, `radius` degrees in size, in a halo that fades towards `sky`.
void SkyDisc(Site place, Vec3 direction, float radius, Color color, Color sky);
void Stars(Site place, int count);

}  // namespace bake

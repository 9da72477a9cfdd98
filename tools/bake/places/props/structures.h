#pragma once

#include "bake/places/scenery/site.h"

// Steelwork and masonry that several places share.

namespace bake {

/// The height of the bridges that enemies fight from: as high as the player can comfortably aim.
inline constexpr float kDeckHeight = 3.9f;

/// Along x. Low enough to shoot over.
void Railing(Site site, float length, Color color);
/// Against the plane z = 0.
void Ladder(Site site, float height, Color color);
/// A four-legged lattice that narrows from `base` to `top` metres across.
void Lattice(Site site, float height, float base, float top, int bays, Color color);
/// Across a street, with a cabin at each end that soldiers wait in.
void Footbridge(Site site, Color frame, Color cabins);
/// An arch across a street, carrying a walk that ends in a passage through a tower on each side. The towers are
/// 3 by 3.6 metres and stand at x = -5 and 5.
void Gateway(Site site, float towerHeight, Color stone, Color trim);
/// A roofed platform on legs.
void Watchtower(Site site, float height, Color legs, Color cabin, Color roof);
/// An open deck on legs, 8 m along x, with a lookout's cabin at its right end that soldiers wait in.
void GuardPost(Site site, Color legs, Color cabin, Color roof);
/// A low wall round the flat roof of a block that stands behind the site.
void Parapet(Site site, Vec3 size, Color color);
/// Ridge along z; it sits on the site, centred.
void GableRoof(Site site, Vec3 size, Color gable, Color roof);
void StorageTank(Site site, float radius, float height, Color shell, Color band);
/// Its arm reaches towards -z.
void Floodlight(Site site, float height, Color glow);
/// Pennants on a sagging line along x.
void Bunting(Site site, float length, const std::vector<Color>& pennants);
/// Striped cloth that slopes out from the plane z = 0.
void Awning(Site site, float width, float reach, Color cloth, Color stripe);
void Flag(Site site, float height, Color cloth);
/// A rectangle with a round top, standing on `foot`.
Outline Archway(Vec2 foot, Vec2 size);

}  // namespace bake

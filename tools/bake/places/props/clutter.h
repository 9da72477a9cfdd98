#pragma once

#include "bake/places/scenery/site.h"

// What lies about in yards and streets. Each stands centred on its site.

namespace bake {

/// A row of low crates.
void LowCrates(Site site, Color color);
/// Higher than a soldier.
void CrateStack(Site site, Color color);
void Barrels(Site site, Color color, Color other);
void Sandbags(Site site, Color color);
/// A concrete road block with slanted stripes.
void RoadBlock(Site site, Color stripes);
/// A concrete wall unit, higher than a soldier.
void BlastWall(Site site, Color band);
void Pallet(Site site);
/// Two pallets of sacks.
void PalletLoads(Site site, Color color, Color other);
void PipeStack(Site site, Color color);
void CableDrum(Site site);
void Generator(Site site, Color color);
void TrafficCone(Site site);

// Low enough to step over.

void Manhole(Site site, Color ground);
void Drain(Site site, Color ground);
void Crack(Site site, Color ground);
void Planks(Site site);
void FallenTyre(Site site);
/// Leaves, paper or gravel.
void Litter(Site site, Color color, Color other);

/// Slanted stripes over a strip of the plane z = 0.
void HazardStripes(Site site, Vec2 centre, Vec2 size, Color ground, Color stripes, int layer = 1);
/// Digits made of bars, as a stencil paints them.
void Stencil(Site site, Vec2 centre, float height, int number, Color color, int layer = 1);

}  // namespace bake

#pragma once

#include "bake/places/scenery/site.h"

// Works buildings. Each stands behind its site, with the middle of its front wall on it.

namespace bake {

inline constexpr float kContainerHeight = 2.6f;

/// How a place paints its works buildings.
struct Livery {
    Color wall, trim, door;
    float litWindows = 0;  ///< The share of the windows with a light behind them.
};

/// As wide as a street, under a flat roof that soldiers fight from, with a stair head to come out from behind.
void Blockhouse(Site site, const Livery& livery);
/// Its gable and a roller door face the front.
void Warehouse(Site site, Vec3 size, const Livery& livery);
/// Several storeys of strip windows.
void OfficeBlock(Site site, Vec3 size, const Livery& livery);
/// Centred on the site and long in x; its top is a floor.
void Container(Site site, Color color, float length = 6);

}  // namespace bake

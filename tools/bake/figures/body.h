#pragma once

#include "bake/figures/skeleton.h"

namespace bake {

enum class Eyewear { None, Goggles, NightVision };

/// What tells one figure from another.
struct Outfit {
    Color jacket;
    Color trousers;
    Color armour;  ///< The vest and the pads.
    Color pouches;
    Color helmet;
    Color accent;  ///< Scarf, helmet band and shoulders.
    Color skin = Color::Hex(0xD9A27A);
    Eyewear eyewear = Eyewear::None;
    Color lens = Color::Hex(0xFFB13B);
    bool masked = false;
    bool pack = true;
};

/// A dressed figure at rest, bound to `bones`.
Mesh BodyMesh(const Skeleton& bones, const Outfit& outfit);

}  // namespace bake

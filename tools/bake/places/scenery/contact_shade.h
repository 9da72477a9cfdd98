#pragma once

#include <vector>

#include "bake/kit/mesh.h"
#include "bake/places/scenery/scenery.h"

namespace bake {

/// The soft dark rim that seats a thing on the ground, also where no sun reaches to give it a shadow.
struct ContactShade {
    Polygon outline;
    Mesh mesh;  ///< See-through.
};

/// One for each shadow caster that stands on the ground.
std::vector<ContactShade> ContactShades(const Scenery& scenery);

}  // namespace bake

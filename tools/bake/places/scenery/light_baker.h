#pragma once

#include <vector>

#include "bake/kit/mesh.h"
#include "bake/places/place.h"

namespace bake {

/// A place's triangles, with its light in their colours.
struct LitScenery {
    Mesh near;
    Mesh distant;  ///< Its haze is in its colours too, so it is drawn without fog.
};

/// Lights whatever can be seen from one of the `viewpoints`, and leaves out the rest.
LitScenery BakeLight(const Scenery& scenery, const Place& place, const std::vector<Vec3>& viewpoints);

}  // namespace bake

#pragma once

#include <vector>

#include "bake/kit/mesh.h"
#include "bake/places/scenery/contact_shade.h"
#include "bake/places/scenery/light.h"
#include "bake/places/scenery/shadows.h"

namespace bake {

/// A place's triangles, with its light in their colours.
struct LitScenery {
    Mesh near;
    Mesh contactShade;
    Mesh distant;  ///< Its haze is in its colours too, so it is drawn without fog.
};

/// Turns faces into lit triangles, spending them only where they are seen and where the light changes.
class LightBaker {
public:
    LightBaker(const Scenery& scenery, const Place& place);

    /// Whatever can be seen from one of the `viewpoints`.
    LitScenery SeenFrom(const std::vector<Vec3>& viewpoints) const;

private:
    class Pass;

    const std::vector<Face>& faces_;
    FaceTree obstacles_;
    Light light_;
    Shadows shadows_;
    std::vector<ContactShade> contactShades_;
};

}  // namespace bake

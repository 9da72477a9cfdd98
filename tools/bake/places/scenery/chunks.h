#pragma once

#include "bake/kit/model.h"
#include "bake/places/scenery/light_baker.h"

namespace bake {

/// What the game submits for one view.
struct ViewCost {
    int triangles = 0;
    int draws = 0;
};

/// One node and one draw for each compact part of the scenery, so that the game can skip what is out of view.
Model ChunkedModel(const LitScenery& scenery);

/// Tells what a view of a chunked model costs, culling by boxes as the game does.
class ViewMeter {
public:
    explicit ViewMeter(const Model& model);

    ViewCost From(Vec3 eye, float heading) const;

private:
    struct Chunk {
        Bounds bounds;
        int triangles = 0;
    };
    std::vector<Chunk> chunks_;
};

}  // namespace bake

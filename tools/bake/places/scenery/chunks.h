#pragma once

#include "bake/kit/model.h"
#include "bake/places/place.h"

namespace bake {

/// What the game submits for one view.
struct ViewCost {
    int triangles = 0;
    int draws = 0;
};

/// The lit model of a place. The map is cut into zones, and each has its own copy of only what can be seen from the
/// `viewpoints` in it, in compact chunks of one draw each. So the game skips both what is hidden and what is out of
/// view.
Model ZonedModel(const Scenery& scenery, const Place& place, const std::vector<Vec3>& viewpoints);

/// What the game draws of a zoned model for a camera at `eye`.
std::vector<Surface> SurfacesSeenFrom(const Model& model, Vec3 eye);

/// Tells what a view of a zoned model costs, culling by boxes as the game does.
class ViewMeter {
public:
    explicit ViewMeter(const Model& model);

    ViewCost From(Vec3 eye, float heading) const;

private:
    struct Chunk {
        Rect zone;
        Bounds bounds;
        int triangles = 0;
    };
    std::vector<Chunk> chunks_;
};

}  // namespace bake

#pragma once

#include "bake/places/place.h"
#include "bake/places/scenery/face_tree.h"

namespace bake {

/// The colour that a point of a face shows under a place's sky, sun and lamps.
class Light {
public:
    Light(const Scenery& scenery, const Place& place);

    /// By sky and lamps alone.
    Vec3 InShade(Vec3 point, const Face& face) const;
    /// What the sun adds where it reaches.
    Vec3 FromSun(Vec3 point, const Face& face) const;
    /// For a distant face: sky, sun and the haze in between.
    Vec3 ThroughHaze(Vec3 point, const Face& face) const;

private:
    /// From 0 in a deep corner to 1 under the open sky.
    float Openness(Vec3 point, Vec3 normal) const;
    Vec3 FromLamps(Vec3 point, Vec3 normal) const;
    Vec3 FromSky(Vec3 normal) const;

    const std::vector<Lamp>& lamps_;
    const Place& place_;
    FaceTree bulk_;
};

}  // namespace bake

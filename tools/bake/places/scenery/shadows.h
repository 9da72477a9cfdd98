#pragma once

#include <vector>

#include "bake/places/scenery/scenery.h"

namespace bake {

/// Works out the exact outlines of the sun's shadows, so that they stay crisp with no texture.
class Shadows {
public:
    Shadows(const Scenery& scenery, Vec3 toSun);

    /// The shadows within a piece of `face`, which must face the sun. They may overlap each other.
    std::vector<Polygon> On(const Polygon& piece, const Face& face) const;

private:
    struct Caster {
        std::vector<const Face*> faces;
        Bounds fromSun;
    };

    /// In the space whose z points at the sun.
    Bounds SeenFromSun(Polygon corners) const;
    Polygon Projected(const Caster& caster, Vec3 planePoint, Vec3 normal) const;

    Vec3 toSun_;
    Quat intoSunSpace_;
    std::vector<Caster> casters_;
};

}  // namespace bake

#pragma once

#include <optional>
#include <vector>

#include "bake/kit/model.h"
#include "bake/kit/picture.h"

namespace bake {

/// Where a picture is taken from. It looks along its own z.
struct Camera {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 60;        ///< Vertical.
    float orthographicHeight = 0;  ///< In metres; above 0 there is no perspective.
    float nearPlane = 0.05f;

    static Camera LookingAt(Vec3 from, Vec3 target, float fieldOfView = 60);
};

/// The light of a place, as the game applies it to lit materials.
struct Lighting {
    Vec3 toSun{-0.45f, 0.75f, -0.48f};
    Color sunColor{0.62f, 0.57f, 0.48f};
    Color skyLight{0.62f, 0.66f, 0.74f};
    Color groundLight{0.40f, 0.37f, 0.35f};

    /// What a surface facing along `normal` multiplies its colour by.
    Color On(Vec3 normal) const;
};

/// Grows evenly with the distance from the camera.
struct Fog {
    Color color;
    float start = 40;
    float end = 200;
};

struct Sky {
    Color zenith = Color::Hex(0x4C8FD6);
    Color horizon = Color::Hex(0xD5E4EC);
    Color ground = Color::Hex(0x9C8F78);

    Color Towards(Vec3 direction) const;
};

/// Everything about a picture but what is in it.
struct Shot {
    int width = 360;
    int height = 640;
    Camera camera;
    Lighting lighting;
    std::optional<Fog> fog;
    std::optional<Sky> sky;  ///< With none, the background is transparent.
    int supersampling = 2;   ///< Samples along each side of a pixel.
};

/// Draws fronts only, see-through surfaces last. To draw several models, join their `Model::Posed` lists.
Picture Render(const std::vector<Surface>& surfaces, const Shot& shot);
Picture Render(const Model& model, const Shot& shot);
Picture Render(const Model& model, const Clip& clip, float time, const Shot& shot);

}  // namespace bake

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/render/lights.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"

/// One picture, as plain data for the renderer. It points into the scene, so it is good until the next frame.
struct DrawList {
    struct QuadVertex {
        Vec3 position;
        Vec3 uv;                            ///< z is the page of the atlas.
        std::array<std::uint8_t, 4> color;  ///< Premultiplied; with no opacity it adds to what is behind.
    };

    /// Quads that are drawn with one call.
    struct QuadRun {
        int firstQuad, quadCount;
        const Sprite* ownFile;  ///< Nothing for the atlas.
        const Material* material;
        Rect clip;
        bool held = false;  ///< Under the camera's `held`.
    };

    struct MeshDraw {
        const Mesh* mesh;
        const Mesh::Part* part;
        const Material* material;
        Mat4 matrix;
        int firstJoint, jointCount;
        float distance;
        Rect clip;
        bool held = false;  ///< Under the camera's `held`.
    };

    struct View {
        Mat4 viewProjection;
        Quat rotation;
        Vec3 position;
        float fieldOfView;
    };

    struct Light {
        Vec3 position{0};
        Vec3 color{0};
        float range = 1;
    };

    std::optional<View> view;
    const Lighting* lighting = nullptr;
    Light light;

    std::vector<MeshDraw> opaque;   ///< What the camera holds, then the rest; each nearest first.
    std::vector<MeshDraw> blended;  ///< The rest, then what the camera holds; each farthest first.
    std::vector<QuadRun> worldQuads;
    using OverlayItem = std::variant<QuadRun, MeshDraw>;
    std::vector<OverlayItem> overlay;

    std::vector<QuadVertex> vertices;
    std::vector<glm::mat3x4> joints;  ///< Transposed: three rows each.
};

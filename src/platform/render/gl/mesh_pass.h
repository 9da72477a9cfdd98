#pragma once

#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/residents.h"

/// Draws the meshes of a draw list and the sky behind them, and owns their buffers.
class MeshPass {
public:
    /// What the meshes of one layer of the picture share.
    struct Stage {
        const Mat4& viewProjection;
        const Lighting& lighting;
        DrawList::Light light;
        std::span<const glm::mat3x4> joints;
    };

    void Draw(const DrawList::MeshDraw& draw, const Stage& stage);
    void DrawSky(const DrawList::View& view, const Lighting& lighting);
    /// Once for each picture. Answers whether a mesh was let go.
    bool ReleaseIdle();

private:
    struct Buffers {
        unsigned vertexArray, vertices, indices;
    };

    Program& ProgramFor(const DrawList::MeshDraw& draw);
    void Bind(const Mesh& mesh);

    std::array<std::optional<Program>, 8> variants_;
    std::optional<Program> sky_;
    Residents<long, Buffers> buffers_;
};

#pragma once

#include "platform/render/gl/mesh_pass.h"
#include "platform/render/gl/quad_pass.h"
#include "platform/render/gl/targets.h"
#include "platform/render/painter.h"

/// Where the game's screen lies in a window: as large as fits, in the middle, with bars beside it.
struct Viewport {
    static Viewport FitInto(glm::ivec2 windowSize);

    /// `windowPoint` counts from the top left, as windows do. A point on a bar lies off the screen.
    Vec2 ToScreen(Vec2 windowPoint) const;
    float PixelsPerUnit() const { return size.y / kScreenSize.y; }

    glm::ivec2 window{0};
    glm::ivec2 origin{0};  ///< From the bottom left.
    glm::ivec2 size{0};
};

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the world and its canvases with the current OpenGL ES context, into its window's own framebuffer.
class Renderer {
public:
    DrawStatistics Draw(const Viewport& viewport);
    /// What `Draw` left in the viewport.
    Bitmap ReadBack() const;

private:
    void DrawWorld(const DrawList& list);
    void DrawOverlay(const DrawList& list);
    void Draw(const DrawList::MeshDraw& draw, const MeshPass::Stage& stage);
    void Draw(const DrawList::QuadRun& run, const Mat4& viewProjection);
    void DrawModels(std::span<const DrawList::OverlayItem> models, const MeshPass::Stage& stage);
    /// Smooths what was drawn apart into the window.
    void Compose(const PixelRect& rect);
    PixelRect Pixels(const Rect& screenRect) const;
    void Clip(const Rect& screenRect) const;
    static void Scissor(const PixelRect& rect);

    Painter painter_;
    QuadPass quads_;
    MeshPass meshes_;
    SmoothedTarget smoothed_;
    Viewport viewport_;
    DrawStatistics statistics_;
};

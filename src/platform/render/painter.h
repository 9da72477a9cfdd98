#pragma once

#include <array>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/glyph_cache.h"

class MeshRenderer;

struct Brush {
    const Sprite* sprite;
    Color color = kWhite;
    bool additive = false;
    const Material* material = nullptr;
};

struct QuadCorner {
    Vec3 position;
    Vec2 uv;
};

/// Walks the world, then the canvases, and gathers what their components draw into a `DrawList`. It touches no GL.
class Painter {
public:
    /// `pixelsPerUnit` is the size of a canvas unit in the picture.
    const DrawList& Paint(float pixelsPerUnit);

    // For `Component::OnDraw`. Positions are in the world.

    void SetLighting(const Lighting& lighting) { list_.lighting = &lighting; }
    void SetLight(const DrawList::Light& light) { list_.light = light; }
    void DrawMesh(const MeshRenderer& renderer);
    void DrawQuad(const Brush& brush, const std::array<QuadCorner, 4>& corners);
    void DrawRect(const Brush& brush, const Mat4& matrix, const Rect& rect, const Rect& uv);
    /// The whole sprite; `right` and `up` reach from its centre to its edges.
    void DrawSprite(const Brush& brush, Vec3 centre, Vec3 right, Vec3 up);

    /// False when nothing in that part of the screen would be seen.
    bool Shows(const Rect& screenRect) const { return !clip_.Intersection(screenRect).Empty(); }
    Quat ViewRotation() const { return frustum_ ? list_.view->rotation : kNoRotation; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    GlyphCache& Glyphs() { return glyphs_; }

private:
    void PaintAll();
    void PaintWorld(const Node& node);
    void PaintWidget(const Node& node);
    void PaintComponents(const Node& node);
    Bounds AddJoints(const MeshRenderer& renderer);
    DrawList::QuadRun& RunFor(const Brush& brush);

    DrawList list_;
    GlyphCache glyphs_;
    float pixelsPerUnit_ = 1;
    std::optional<Frustum> frustum_;  ///< Empty while the canvases are painted.
    const Node* heldRoot_ = nullptr;  ///< What the camera holds.
    bool held_ = false;               ///< While what the camera holds is painted.
    Rect clip_;
    float alpha_ = 1;
};

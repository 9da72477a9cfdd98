#include "platform/render/renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/ui/canvas.h"

namespace {

constexpr Color kBackdrop = Color::Hex(0x0E141C);
constexpr Lighting kDaylight;
/// How far, in world units, a model in a panel may reach in front of its canvas and behind it.
constexpr float kCanvasDepth = 200;

}  // namespace

Viewport Viewport::FitInto(glm::ivec2 windowSize) {
    const Vec2 room = Vec2(windowSize) / kScreenSize;
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(kScreenSize * std::min(room.x, room.y))), 1);
    return {windowSize, (windowSize - size) / 2, size};
}

Vec2 Viewport::ToScreen(Vec2 windowPoint) const {
    return (Vec2(windowPoint.x, window.y - windowPoint.y) - Vec2(origin)) / Vec2(size) * kScreenSize;
}

DrawStatistics Renderer::Draw(const Viewport& viewport) {
    viewport_ = viewport;
    statistics_ = {};
    const DrawList& list = painter_.Paint(viewport.PixelsPerUnit());
    meshes_.ReleaseIdle();
    quads_.Upload(list, painter_.Glyphs());

    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | (list.view ? GL_DEPTH_BUFFER_BIT : 0));

    if (list.view) DrawWorld(list);
    DrawOverlay(list);
    return statistics_;
}

Bitmap Renderer::ReadBack() const {
    Bitmap bitmap(viewport_.size.x, viewport_.size.y);
    glReadPixels(viewport_.origin.x, viewport_.origin.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    // GL gives the bottom row first.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, bitmap.height - 1 - y));
    }
    return bitmap;
}

void Renderer::DrawWorld(const DrawList& list) {
    const MeshPass::Stage stage{list.view->viewProjection, list.lighting ? *list.lighting : kDaylight, list.light,
                                list.joints};
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const auto& draw : list.opaque) Draw(draw, stage);

    glDepthMask(GL_FALSE);
    if (list.lighting) {
        meshes_.DrawSky(*list.view, *list.lighting);
        ++statistics_.drawCalls;
    }
    glEnable(GL_BLEND);
    for (const auto& draw : list.blended) Draw(draw, stage);
    for (const auto& run : list.worldQuads) Draw(run, stage.viewProjection);
}

void Renderer::DrawOverlay(const DrawList& list) {
    const Vec3 reach{kScreenCentre * Canvas::kWorldUnitsPerUnit, kCanvasDepth};
    const Mat4 projection = ComposeMatrix({}, kNoRotation, 1.0f / reach);
    const MeshPass::Stage stage{projection, kDaylight, {}, list.joints};
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);

    bool amongMeshes = false;
    for (const auto& item : list.overlay) {
        Clip(std::visit([](const auto& drawn) { return drawn.clip; }, item));
        if (const auto* run = std::get_if<DrawList::QuadRun>(&item)) {
            if (std::exchange(amongMeshes, false)) glDisable(GL_DEPTH_TEST);
            Draw(*run, projection);
            continue;
        }
        // A model hides parts of itself, but is always on top of what was drawn before it.
        if (!std::exchange(amongMeshes, true)) {
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
        }
        Draw(std::get<DrawList::MeshDraw>(item), stage);
    }
}

void Renderer::Draw(const DrawList::MeshDraw& draw, const MeshPass::Stage& stage) {
    meshes_.Draw(draw, stage);
    ++statistics_.drawCalls;
    statistics_.triangles += draw.part->indexCount / 3;
}

void Renderer::Draw(const DrawList::QuadRun& run, const Mat4& viewProjection) {
    quads_.Draw(run, viewProjection);
    ++statistics_.drawCalls;
    statistics_.triangles += run.quadCount * 2;
}

void Renderer::Clip(const Rect& screenRect) const {
    const Vec2 scale = Vec2(viewport_.size) / kScreenSize;
    const glm::ivec2 min{glm::round(screenRect.min * scale)};
    const glm::ivec2 max{glm::round(screenRect.max * scale)};
    glScissor(viewport_.origin.x + min.x, viewport_.origin.y + min.y, max.x - min.x, max.y - min.y);
}

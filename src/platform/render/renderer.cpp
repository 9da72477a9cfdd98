#include "platform/render/renderer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "platform/ui/canvas.h"

namespace {

constexpr Color kBackdrop = Color::Hex(0x0E141C);
constexpr Lighting kDaylight;
/// How far, in world units, a model in a panel may reach in front of its canvas and behind it.
constexpr float kCanvasDepth = 200;
/// How many pixels beyond an edge its smoothing may read.
constexpr int kSmoothingReach = 12;
/// A software rasteriser starts on a picture only when it is handed the picture, and the one thread that prepares
/// the triangles is the slowest part of a battle frame: so the opaque world goes to it in batches of about so many
/// triangles, a few a frame. Smaller batches cost more in waking its threads than they gain.
constexpr int kTrianglesPerBatch = 3000;
/// The share of the depth buffer kept for what the camera holds, in front of the world's. The world loses nothing that
/// shows; a gun a metre long still has more than a hundred thousand steps of depth.
constexpr float kHeldDepth = 0.02f;

/// Whatever lies nearer, what the camera holds is drawn in front of it: it and the world each have a depth of their
/// own, the held one's all in front.
void DepthFor(bool held) {
    if (held) {
        glDepthRangef(0, kHeldDepth);
    } else {
        glDepthRangef(kHeldDepth, 1);
    }
}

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
    // The memory of a screen that has gone, such as an ad's pictures, goes back to the system at once, not with the
    // next scene: the pictures were decoded on threads of their own, whose free memory is otherwise kept.
    const bool meshesReleased = meshes_.ReleaseIdle();
    if (quads_.ReleaseIdle() || meshesReleased) malloc_trim(0);
    quads_.Upload(list, painter_.Glyphs());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    // The world covers the screen: then only the bars beside it need the backdrop.
    if (!list.view || viewport.size != viewport.window) glClear(GL_COLOR_BUFFER_BIT);

    if (list.view) DrawWorld(list);
    DrawOverlay(list);
    return statistics_;
}

Bitmap Renderer::ReadBack() const {
    Bitmap bitmap(viewport_.size.x, viewport_.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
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
    smoothed_.Bind(viewport_.window);
    glDepthMask(GL_TRUE);
    // Where no scenery is, the sky is, so the colours left from the last picture need no clearing.
    glClear(GL_DEPTH_BUFFER_BIT | (list.lighting ? 0 : GL_COLOR_BUFFER_BIT));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Handed over in batches, the world is drawn by the rasteriser's threads while the next batch is prepared. What the
    // camera holds comes first, and hides the world behind it at no cost.
    int handedOver = statistics_.triangles;
    std::optional<bool> held;
    for (const auto& draw : list.opaque) {
        if (held != draw.held) DepthFor(*(held = draw.held));
        Draw(draw, stage);
        if (statistics_.triangles - handedOver >= kTrianglesPerBatch) {
            glFlush();
            handedOver = statistics_.triangles;
        }
    }

    glDepthMask(GL_FALSE);
    DepthFor(false);
    if (list.lighting) {
        meshes_.DrawSky(*list.view, *list.lighting);
        ++statistics_.drawCalls;
    }
    // See-through things, the world's and then the held ones, each over what is behind it.
    glEnable(GL_BLEND);
    for (const bool heldPass : {false, true}) {
        DepthFor(heldPass);
        for (const auto& draw : list.blended) {
            if (draw.held == heldPass) Draw(draw, stage);
        }
        for (const auto& run : list.worldQuads) {
            if (run.held == heldPass) Draw(run, stage.viewProjection);
        }
    }
    glDepthRangef(0, 1);
    glDisable(GL_BLEND);
    Compose(Pixels({{0, 0}, kScreenSize}));
}

void Renderer::DrawOverlay(const DrawList& list) {
    const Vec3 reach{kScreenCentre * Canvas::kWorldUnitsPerUnit, kCanvasDepth};
    const Mat4 projection = ComposeMatrix({}, kNoRotation, 1.0f / reach);
    const MeshPass::Stage stage{projection, kDaylight, {}, list.joints};
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);

    const auto& overlay = list.overlay;
    const auto isModel = [](const auto& item) { return std::holds_alternative<DrawList::MeshDraw>(item); };
    for (auto item = overlay.begin(); item != overlay.end();) {
        if (const auto* run = std::get_if<DrawList::QuadRun>(&*item)) {
            Clip(run->clip);
            Draw(*run, projection);
            ++item;
            continue;
        }
        const auto models = std::find_if_not(item, overlay.end(), isModel);
        DrawModels({item, models}, stage);
        item = models;
    }
}

void Renderer::DrawModels(std::span<const DrawList::OverlayItem> models, const MeshPass::Stage& stage) {
    // A model's edges are as smooth as the world's: its parts are drawn apart, hiding parts of one another, and the
    // whole is smoothed and laid over what was drawn before.
    PixelRect covered{glm::ivec2(std::numeric_limits<int>::max()), glm::ivec2(std::numeric_limits<int>::min())};
    for (const auto& item : models) {
        const auto& model = std::get<DrawList::MeshDraw>(item);
        PixelRect reach = Pixels(model.clip);
        // A skinned model reaches as far as its joints; the others, as far as their own box.
        if (model.jointCount == 0) {
            const Bounds box = model.mesh->bounds.Transformed(stage.viewProjection * model.matrix);
            const Vec2 screenMin = (Vec2(box.min) + 1.0f) / 2.0f * kScreenSize;
            const Vec2 screenMax = (Vec2(box.max) + 1.0f) / 2.0f * kScreenSize;
            const PixelRect boxPixels = Pixels({screenMin, screenMax});
            // A pixel more each way, for the edges that smoothing softens.
            reach = {glm::max(reach.min, boxPixels.min - 1), glm::min(reach.max, boxPixels.max + 1)};
        }
        if (reach.Empty()) continue;
        covered = {glm::min(covered.min, reach.min), glm::max(covered.max, reach.max)};
    }
    if (covered.Empty()) return;

    smoothed_.Bind(viewport_.window);
    // Smoothing looks a few pixels beyond the models' edges, and must find nothing there.
    Scissor({covered.min - kSmoothingReach, covered.max + kSmoothingReach});
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    for (const auto& item : models) {
        const auto& model = std::get<DrawList::MeshDraw>(item);
        Clip(model.clip);
        Draw(model, stage);
    }
    glDisable(GL_SCISSOR_TEST);
    Compose(covered);
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::Compose(const PixelRect& rect) {
    smoothed_.Compose(rect);
    glViewport(viewport_.origin.x, viewport_.origin.y, viewport_.size.x, viewport_.size.y);
    ++statistics_.drawCalls;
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

PixelRect Renderer::Pixels(const Rect& screenRect) const {
    const Vec2 scale = Vec2(viewport_.size) / kScreenSize;
    const glm::ivec2 min{glm::round(screenRect.min * scale)};
    const glm::ivec2 max{glm::round(screenRect.max * scale)};
    return {viewport_.origin + min, viewport_.origin + max};
}

void Renderer::Clip(const Rect& screenRect) const {
    Scissor(Pixels(screenRect));
}

void Renderer::Scissor(const PixelRect& rect) {
    const glm::ivec2 size = glm::max(rect.Size(), 0);
    glScissor(rect.min.x, rect.min.y, size.x, size.y);
}

/*
 * Turns the node trees into one flat `DrawList`. `PaintAll` walks the world with `frustum_` set,
 * then the canvases without it, and the running components' `OnDraw` hooks call back into the
 * `Draw...` methods. Whether `frustum_` holds a value decides where a draw goes: to the world's
 * lists, or to `overlay`, which keeps painting order. Clip, alpha and held state pass down the
 * tree, so the walkers save and restore them. The list is a member that is refilled, so the
 * returned reference shows this picture only until the next `Paint`.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace {

using MeshDraw = DrawList::MeshDraw;
using QuadRun = DrawList::QuadRun;

/// How far a skin may reach beyond its joints, in the units of its node.
constexpr float kSkinReach = 0.8f;
constexpr int kMostGlyphPages = 8;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

bool IsCanvas(const Node& node) {
    return std::ranges::any_of(Canvas::All(), [&](const Canvas* canvas) { return &canvas->GetNode() == &node; });
}

// Only the node's position is taken off, so the area keeps to the world's axes however the node is
// turned, and height is ignored: an eye at (5, 2, 7) and a node at (1, 0, 4) test (4, 3).
bool IsMeantToBeSeenFrom(const MeshRenderer& renderer, Vec3 eye) {
    if (!renderer.mesh->seenFrom) return true;
    const Vec3 local = eye - renderer.GetNode().Position();
    return renderer.mesh->seenFrom->Contains({local.x, local.z});
}

}  // namespace

const DrawList& Painter::Paint(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    PaintAll();
    // First drop the letters of earlier pictures; if this one's alone do not fit, take more pages.
    for (int pages = glyphs_.PageCount(); glyphs_.Full() && pages <= kMostGlyphPages; pages *= 2) {
        // The first retry keeps the page count and later ones double it: from 2 pages, the tries
        // use 2, 4 and 8. A new cache has forgotten where the letters lay, so the whole picture is
        // painted again.
        glyphs_ = GlyphCache(pages);
        PaintAll();
    }
    return list_;
}

void Painter::PaintAll() {
    list_.view.reset();
    // The list keeps a pointer to the lighting, not a copy, so whatever `SetLighting` was given
    // must live until the list has been drawn.
    list_.lighting = nullptr;
    list_.light = {};
    list_.opaque.clear();
    list_.blended.clear();
    list_.worldQuads.clear();
    list_.overlay.clear();
    list_.vertices.clear();
    list_.joints.clear();
    clip_ = {{0, 0}, kScreenSize};

    // Under a canvas that covers the screen, nothing would be seen.
    const std::vector<Canvas*>& canvases = Canvas::All();
    const auto cover = std::ranges::find_if(canvases.rbegin(), canvases.rend(), &Canvas::Covers);
    // The search runs backwards, so it finds the last covering canvas, and `base()` points one
    // past it. Of three canvases where the second covers, painting starts at the second.
    const auto firstSeen = cover == canvases.rend() ? canvases.begin() : std::prev(cover.base());

    const Camera* camera = Camera::Main();
    if (camera && cover == canvases.rend()) {
        const Node& eye = camera->GetNode();
        list_.view = {camera->ViewProjection(), eye.Rotation(), eye.Position(), camera->fieldOfView};
        // From here on draws count as the world's. `DrawMesh` reads `list_.view` whenever the
        // frustum is set, so the view must be filled first.
        frustum_.emplace(list_.view->viewProjection);
        heldRoot_ = camera->held.Get();
        PaintWorld(scenes::Persistent());
        PaintWorld(scenes::Root());
        heldRoot_ = nullptr;
        frustum_.reset();
        // What the camera holds is drawn in front of the world, whatever lies nearer: its solid parts first, its
        // see-through parts over everything else.
        std::ranges::sort(list_.opaque, std::less{},
                          [](const MeshDraw& draw) { return std::pair(!draw.held, draw.distance); });
        // Descending order puts far before near and, as `!held` is true for the world, the world
        // before the held: (true, 9), (true, 2), (false, 1).
        std::ranges::sort(list_.blended, std::greater{},
                          [](const MeshDraw& draw) { return std::pair(!draw.held, draw.distance); });
    }
    for (auto canvas = firstSeen; canvas != canvases.end(); ++canvas) PaintWidget((*canvas)->GetNode());
}

void Painter::PaintWorld(const Node& node) {
    const bool outerHeld = held_;
    held_ = held_ || &node == heldRoot_;
    PaintComponents(node);
    for (const Node& child : node.Children()) {
        // A canvas may hang anywhere in the world's tree; it is left out here because `PaintAll`
        // paints it from `Canvas::All()`.
        if (child.Active() && !IsCanvas(child)) PaintWorld(child);
    }
    held_ = outerHeld;
}

void Painter::PaintWidget(const Node& node) {
    const Rect outerClip = clip_;
    const float outerAlpha = alpha_;
    // Nested groups multiply: 0.5 inside 0.5 paints at 0.25.
    if (const auto* group = node.Get<CanvasGroup>(); group && group->Running()) alpha_ *= group->alpha;
    if (const auto* clip = node.Get<ClipRect>(); clip && clip->Running()) {
        clip_ = clip_.Intersection(Canvas::ScreenRect(node));
    }
    if (alpha_ > 0 && !clip_.Empty() && node.LocalScale().y != 0) {
        // A node paints before its children, which puts the children on top in the overlay.
        PaintComponents(node);
        for (const Node& child : node.Children()) {
            if (child.Active()) PaintWidget(child);
        }
    }
    clip_ = outerClip;
    alpha_ = outerAlpha;
}

void Painter::PaintComponents(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->Running()) component->OnDraw(*this);
    }
}

void Painter::DrawMesh(const MeshRenderer& renderer) {
    if (frustum_ && !IsMeantToBeSeenFrom(renderer, list_.view->position)) return;

    const Mat4& matrix = renderer.GetNode().WorldMatrix();
    // Read before `AddJoints` appends, or it would point past this mesh's own joints.
    const int firstJoint = static_cast<int>(list_.joints.size());
    const int jointCount = static_cast<int>(renderer.joints.size());
    const Bounds bounds = renderer.Skinned() ? AddJoints(renderer) : renderer.mesh->bounds.Transformed(matrix);
    if (frustum_ && !frustum_->Overlaps(bounds)) return;

    const float distance = frustum_ ? glm::distance(bounds.Centre(), list_.view->position) : 0;
    for (const Mesh::Part& part : renderer.mesh->parts) {
        const Material& material = renderer.material ? *renderer.material : part.material;
        // The draw points to the mesh, its part and the material, so all three must outlive the
        // list. Distance stays 0 on a canvas, where nothing is sorted.
        const MeshDraw draw{renderer.mesh, &part, &material, matrix, firstJoint, jointCount, distance, clip_, held_};
        if (frustum_) {
            (material.blended ? list_.blended : list_.opaque).push_back(draw);
        } else {
            list_.overlay.emplace_back(draw);
        }
    }
}

Bounds Painter::AddJoints(const MeshRenderer& renderer) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    // Starts inside out, so the first joint sets both corners.
    Bounds bounds{Vec3(kHuge), Vec3(-kHuge)};
    for (std::size_t i = 0; i < renderer.joints.size(); ++i) {
        const Node& joint = renderer.joints[i] ? *renderer.joints[i] : renderer.GetNode();
        list_.joints.emplace_back(glm::transpose(joint.WorldMatrix() * renderer.skin->inverseBinds[i]));
        bounds = {glm::min(bounds.min, joint.Position()), glm::max(bounds.max, joint.Position())};
    }
    // The reach grows with the node's scale along x: at scale 2 it is 0.8 * 2 = 1.6 world units.
    const float reach = kSkinReach * glm::length(Vec3(renderer.GetNode().WorldMatrix()[0]));
    return {bounds.min - reach, bounds.max + reach};
}

void Painter::DrawQuad(const Brush& brush, const std::array<QuadCorner, 4>& corners) {
    const float alpha = Clamp01(brush.color.a * alpha_);
    if (ToByte(alpha) == 0) return;
    // Colours are multiplied by alpha beforehand, to suit the renderer's blending: red 1 at alpha
    // 0.5 is stored as 128. An additive brush stores alpha 0, so what lies behind keeps its full
    // strength and the colour is added to it.
    const std::array color{ToByte(brush.color.r * alpha), ToByte(brush.color.g * alpha), ToByte(brush.color.b * alpha),
                           ToByte(brush.additive ? 0 : alpha)};
    const float page = static_cast<float>(std::max(brush.sprite->page, 0));
    // Must come before the vertices are added, because a new run takes its first quad from the
    // vertex count.
    ++RunFor(brush).quadCount;
    for (const QuadCorner& corner : corners) list_.vertices.push_back({corner.position, {corner.uv, page}, color});
}

void Painter::DrawRect(const Brush& brush, const Mat4& matrix, const Rect& rect, const Rect& uv) {
    const Vec3 origin = TransformPoint(matrix, {rect.min, 0});
    const Vec3 right = Vec3(matrix[0]) * rect.Size().x;
    const Vec3 up = Vec3(matrix[1]) * rect.Size().y;
    DrawQuad(brush, {QuadCorner{origin, uv.min},
                     {origin + right, {uv.max.x, uv.min.y}},
                     {origin + right + up, uv.max},
                     {origin + up, {uv.min.x, uv.max.y}}});
}

void Painter::DrawSprite(const Brush& brush, Vec3 centre, Vec3 right, Vec3 up) {
    // The half size of a box around the turned sprite: right (1, 1, 0) and up (-1, 1, 0) give (2,
    // 2, 0).
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (frustum_ && !frustum_->Overlaps({centre - reach, centre + reach})) return;
    const Mat4 matrix{Vec4(right, 0), Vec4(up, 0), Vec4(0), Vec4(centre, 1)};
    DrawRect(brush, matrix, {{-1, -1}, {1, 1}}, brush.sprite->uv);
}

QuadRun& Painter::RunFor(const Brush& brush) {
    const Sprite* ownFile = brush.sprite->page == Sprite::kOwnFile ? brush.sprite : nullptr;
    QuadRun* last = nullptr;
    if (frustum_ && !list_.worldQuads.empty()) last = &list_.worldQuads.back();
    // Only the last item can be extended, or the order would change. `get_if` gives null when that
    // item is a model, so a model between two quads splits their run.
    if (!frustum_ && !list_.overlay.empty()) last = std::get_if<QuadRun>(&list_.overlay.back());
    if (last && last->ownFile == ownFile && last->material == brush.material && last->clip == clip_ &&
        last->held == held_) {
        return *last;
    }

    // Four vertices make a quad: with 8 already stored, the run starts at quad 2.
    const QuadRun run{static_cast<int>(list_.vertices.size() / 4), 0, ownFile, brush.material, clip_, held_};
    return frustum_ ? list_.worldQuads.emplace_back(run) : std::get<QuadRun>(list_.overlay.emplace_back(run));
}

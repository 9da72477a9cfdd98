/*
 * Keeps the list of enabled canvases sorted by order and answers geometric questions about widgets
 * in screen coordinates. The scale that AddTo gives a canvas node is the factor that ScreenToWorld
 * and WorldToScreen use, so both must change together.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<Canvas*> enabledCanvases;

}  // namespace

Canvas& Canvas::AddTo(Node& node, int order) {
    node.SetSize(kScreenSize);
    node.SetLocalScale(kWorldUnitsPerUnit);
    return node.Add<Canvas>(order);
}

const std::vector<Canvas*>& Canvas::All() {
    return enabledCanvases;
}

Rect Canvas::ScreenRect(const Node& widget) {
    const std::array<Vec3, 4> corners = widget.WorldCorners();
    Rect rect{WorldToScreen(corners[0]), WorldToScreen(corners[0])};
    for (const Vec3& corner : corners) {
        rect = {glm::min(rect.min, WorldToScreen(corner)), glm::max(rect.max, WorldToScreen(corner))};
    }
    return rect;
}

bool Canvas::Contains(const Node& widget, Vec2 screenPoint) {
    // In the picture's plane, where a widget that is turned edge-on or scaled to nothing has no area.
    const Mat4& matrix = widget.WorldMatrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // The inverse below needs a determinant that is not near zero.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return false;
    return widget.LocalRect().Contains(glm::inverse(axes) * Vec2(ScreenToWorld(screenPoint) - widget.Position()));
}

bool Canvas::Covers() const {
    if (!cover || !cover->Running() || cover->color.a < 1) return false;
    // Walks from the cover up to and including the canvas's own node, as a half-faded group
    // anywhere on that path lets the world through.
    for (const Node* node = &cover->GetNode(); node && node != GetNode().Parent(); node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>(); group && group->Running() && group->alpha < 1) return false;
    }
    const Rect covered = ScreenRect(cover->GetNode());
    return covered.Contains({0, 0}) && covered.Contains(kScreenSize);
}

void Canvas::OnEnable() {
    // Equal orders keep the sequence of enabling: a canvas of order 0 joining 0, 0, 5 goes in
    // third, above the other zeros.
    enabledCanvases.insert(std::ranges::upper_bound(enabledCanvases, order_, {}, &Canvas::order_), this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

/*
 * Scrolls by moving the content node along one axis: a drag sets its offset, while the wheel and a
 * released drag leave a velocity that OnAnimate spends frame by frame. GetLimits works out both
 * end offsets from the current rectangles at every call. GridLayout sizes and places the cells,
 * and SetProgress runs it first because the limits depend on the size it gives.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace {

// Speeds are in canvas units a frame.
constexpr float kKeptSpeed = 0.95f;
constexpr float kSlowestSpeed = 0.05f;
// With 0.95 of the speed kept each frame, one notch coasts nearly 240 units in all.
constexpr float kSpeedPerNotch = 12;
/// The share of the finger's travel that the content follows beyond its ends, and the share it comes back a frame.
constexpr float kOverdrag = 0.35f;
constexpr float kSpringBack = 0.2f;

}  // namespace

float ScrollView::Limits::Clamp(float offset) const {
    // Horizontally the end lies below the start, and std::clamp needs its bounds in order.
    return std::clamp(offset, std::min(start, end), std::max(start, end));
}

float ScrollView::Progress() const {
    const Limits limits = GetLimits();
    // Content no larger than the view has equal limits, which would divide by zero.
    return limits.start == limits.end ? 0 : (Offset() - limits.start) / (limits.end - limits.start);
}

void ScrollView::SetProgress(float progress) {
    if (GridLayout* layout = content->Get<GridLayout>(); layout && layout->Enabled()) layout->Arrange();
    const Limits limits = GetLimits();
    SetOffset(Lerp(limits.start, limits.end, Clamp01(progress)));
    velocity_ = 0;
}

void ScrollView::OnAnimate() {
    if (!content) return;
    if (held_) {
        // Blends recent frames, so the speed at release does not hang on the last movement alone.
        velocity_ = Lerp(velocity_, Offset() - lastOffset_, 0.4f);
        lastOffset_ = Offset();
        return;
    }
    const float offset = Offset() + velocity_;
    const float inside = GetLimits().Clamp(offset);
    velocity_ *= inside == offset ? kKeptSpeed : 0.5f;
    if (std::abs(velocity_) < kSlowestSpeed) velocity_ = 0;
    // Beyond an end, 10 units of excess become 8 in a frame, and the last half unit is snapped
    // away.
    SetOffset(std::abs(inside - offset) < 0.5f ? inside : Lerp(offset, inside, kSpringBack));
}

void ScrollView::OnDisable() {
    held_ = false;
    velocity_ = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    held_ = true;
    velocity_ = 0;
    lastOffset_ = Offset();
    grip_ = Offset() - Canvas::ScreenToLocal(GetNode(), event.position)[Index()];
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!held_) return;
    const float wanted = grip_ + Canvas::ScreenToLocal(GetNode(), event.position)[Index()];
    // Pulled 100 units past an end, the content goes 35.
    SetOffset(Lerp(GetLimits().Clamp(wanted), wanted, kOverdrag));
}

void ScrollView::OnWheel(float notches) {
    // The limits run opposite ways on the two axes, so the signs differ to send positive notches
    // towards the start on both.
    velocity_ += notches * (axis == Axis::Vertical ? -kSpeedPerNotch : kSpeedPerNotch);
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content->LocalPosition();
    if (std::exchange(position[Index()], offset) != offset) content->SetLocalPosition(position);
}

ScrollView::Limits ScrollView::GetLimits() const {
    const Rect view = GetNode().LocalRect();
    const Rect sheet = content->LocalRect();
    const float hidden = std::max(sheet.Size()[Index()] - view.Size()[Index()], 0.0f);
    if (axis == Axis::Vertical) return {view.max.y - sheet.max.y, view.max.y - sheet.max.y + hidden};
    return {view.min.x - sheet.min.x, view.min.x - sheet.min.x - hidden};
}

void GridLayout::Arrange() {
    Node& grid = GetNode();
    const int count = static_cast<int>(std::ranges::count_if(grid.Children(), &Node::ActiveSelf));
    const int across = columns == kOneRow ? std::max(count, 1) : columns;
    const Vec2 pitch = cellSize + spacing;
    if (fitSize) {
        // Rounds up: 7 cells in 3 columns take 3 rows.
        const Vec2 cells{across, std::max((count + across - 1) / across, 1)};
        grid.SetSize(cells * pitch - spacing + 2.0f * padding);
    }

    // Read after SetSize, which changes the rectangle.
    const Vec2 topLeft{grid.LocalRect().min.x + padding.x, grid.LocalRect().max.y - padding.y};
    int index = 0;
    for (Node& cell : grid.Children()) {
        if (!cell.ActiveSelf()) continue;
        const Vec2 bottomLeft = topLeft + Vec2(index % across, -(index / across)) * pitch - Vec2(0, cellSize.y);
        const Vec3 position{bottomLeft + cell.Pivot() * cellSize, 0};
        cell.SetSize(cellSize);
        if (cell.LocalPosition() != position) cell.SetLocalPosition(position);
        ++index;
    }
}

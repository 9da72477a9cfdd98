#pragma once

#include "platform/ui/pointer.h"

/// Slides `content` behind its node's rectangle by drag and wheel, with inertia. The node also needs a `ClipRect` and
/// a raycast target. Code may move the content too: it is drawn back until it covers the view.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Axis { Horizontal, Vertical };

    /// From 0 at the start (left or top) to 1 at the end.
    float Progress() const;
    void SetProgress(float progress);

    Axis axis = Axis::Vertical;
    /// A child, whose rectangle is what there is to see.
    Ref<Node> content;

private:
    struct Limits {
        float start, end;
        float Clamp(float offset) const;
    };

    void OnAnimate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { held_ = false; }
    void OnWheel(float notches) override;

    int Index() const { return axis == Axis::Vertical; }
    float Offset() const { return content->LocalPosition()[Index()]; }
    void SetOffset(float offset);
    Limits GetLimits() const;

    bool held_ = false;
    float grip_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

/// Places and sizes its node's shown children in rows, from the top left of the node's rectangle, every frame.
class GridLayout : public Component {
public:
    static constexpr int kOneRow = 0;

    void Arrange();

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Vec2 padding{0};
    int columns = 1;
    /// Resizes the node around its cells: the content of a scroll view, or a row that stays centred.
    bool fitSize = true;

private:
    void OnAnimate() override { Arrange(); }
};

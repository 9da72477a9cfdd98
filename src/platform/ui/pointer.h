#pragma once

#include "platform/input/input.h"
#include "platform/scene/node.h"

/// One finger, or the mouse, as the widgets see it.
struct PointerEvent {
    int id = 0;
    Vec2 position{0};  ///< On the screen.
    Vec2 delta{0};     ///< Its movement in this frame.
    Vec2 pressPosition{0};
    bool dragging = false;
    Ref<Node> dragged;  ///< The node of the `DragHandler` that it pressed on.
};

// A component takes part in pointer input by also deriving from some of these. An event starts at the topmost graphic
// under the pointer that is a raycast target, and goes to every handler on the nearest node, from there up, that has
// one.

struct PressHandler {
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when a scroll view takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
};

struct ClickHandler {
    /// Pressed and released on the same node.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Goes to all the nodes from the graphic up, not just the nearest.
struct HoverHandler {
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct DragHandler {
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// After any `OnDrop`.
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct DropHandler {
    virtual void OnDrop(const PointerEvent&) = 0;
};

struct WheelHandler {
    virtual void OnWheel(float notches) = 0;
};

/// Lets pointers through its node, and all under it, wherever it answers false.
struct HitFilter {
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

namespace pointers {

/// The node of the topmost graphic that catches a pointer there.
Node* HitTest(Vec2 screenPoint);

// For the input queue.
void Dispatch(const InputEvent& event);
void BeginFrame();
void Reset();

}  // namespace pointers

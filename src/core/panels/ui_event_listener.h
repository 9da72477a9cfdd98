#pragma once

#include <functional>

#include "platform/scene/signal.h"
#include "platform/ui/pointer.h"

/// Makes any widget a button: `UIEventListener::Get(node).AddClick(*this, [this] { Close(); })`.
/// The handlers of the five signals are given the widget's node.
class UIEventListener : public Component, public ClickHandler, public PressHandler, public HoverHandler {
public:
    /// The node's listener. When it has to add one, the node's images and texts begin to catch pointers.
    static UIEventListener& Get(Node& object);

    /// For a click handler that does not need the node.
    void AddClick(const Tracked& owner, std::function<void()> handler);
    /// Removes every click handler.
    void Clear() { OnClick.Clear(); }

    Signal<Node&> OnClick, OnMouseDown, OnMouseUp, OnMouseEnter, OnMouseExit;

    void OnPointerClick(const PointerEvent&) override { OnClick.Emit(GetNode()); }
    void OnPointerDown(const PointerEvent&) override { OnMouseDown.Emit(GetNode()); }
    void OnPointerUp(const PointerEvent&) override { OnMouseUp.Emit(GetNode()); }
    void OnPointerEnter(const PointerEvent&) override { OnMouseEnter.Emit(GetNode()); }
    void OnPointerExit(const PointerEvent&) override { OnMouseExit.Emit(GetNode()); }
};

/// Reports a tap, but not a click that ends a sideways swipe.
class UiDraEvent : public Component, public ClickHandler {
public:
    /// As `UIEventListener::Get`.
    static UiDraEvent& Get(Node& object);

    /// With the widget's node and the pointer's last sideways movement.
    Signal<Node&, float> OnUiClik;

    void OnPointerClick(const PointerEvent& event) override;
};

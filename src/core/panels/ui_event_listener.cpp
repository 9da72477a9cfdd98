/*
 * Gives a node its listener component, adding one when there is none, and turns pointer clicks
 * into signals.
 */
#include "core/panels/ui_event_listener.h"

#include <cmath>

#include "platform/ui/canvas.h"

namespace {

constexpr float kLongestTapMovement = 1;

template <typename Listener>
Listener& ListenerOf(Node& object) {
    // A listener already there is returned as it is, and the graphics' raycast flags are left
    // alone.
    if (Listener* present = object.Get<Listener>()) return *present;
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->raycastTarget = true;
    }
    return object.Add<Listener>();
}

}  // namespace

UIEventListener& UIEventListener::Get(Node& object) {
    return ListenerOf<UIEventListener>(object);
}

void UIEventListener::AddClick(const Tracked& owner, std::function<void()> handler) {
    OnClick.Add(owner, [handler = std::move(handler)](Node&) { handler(); });
}

UiDraEvent& UiDraEvent::Get(Node& object) {
    return ListenerOf<UiDraEvent>(object);
}

void UiDraEvent::OnPointerClick(const PointerEvent& event) {
    // A last sideways movement of 1 or -1 still counts as a tap, 1.5 does not.
    if (std::abs(event.delta.x) <= kLongestTapMovement) OnUiClik.Emit(GetNode(), event.delta.x);
}

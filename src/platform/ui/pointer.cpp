/*
 * Turns raw input into calls on the handlers of the widgets under each pointer. Dispatch finds the
 * node that is hit, updates hovering, and passes the event to Press, Drag or Release. Press picks
 * the nodes that take the press, the click and the drag, and the later steps keep to those choices
 * until Release clears them. What is known of each pointer lives in `all` between events.
 * BeginFrame belongs before a frame's events, since movement adds up from there.
 */
#include "platform/ui/pointer.h"

#include <algorithm>

#include "platform/ui/controls.h"

namespace pointers {
namespace {

/// How far a press must travel, in screen pixels, to become a drag.
constexpr float kDragThreshold = 14;

struct Pointer {
    PointerEvent event;
    bool down = false;
    Ref<Node> pressed, clickable, hovered;
};

std::vector<Pointer> all;

template <typename Handler>
Node* NearestWith(Node* node) {
    // Starts with the node itself, so a hit on a label inside a button finds the button.
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->Running() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

/// Only to the handlers that the node has now, also when one of them adds another.
template <typename Handler, typename Argument>
void Send(Node* node, void (Handler::*function)(Argument), std::type_identity_t<Argument> argument) {
    if (!node) return;
    // Uses an index because a handler that adds a component may move the array. Running is asked
    // just before each call, so a handler that an earlier one switched off is passed over.
    for (std::size_t i = 0, count = node->Components().size(); i < count; ++i) {
        Component& component = *node->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.Running()) (handler->*function)(argument);
    }
}

// Finds the topmost catching node under the point. A filter, group or clip that refuses the point
// returns before the children are tried, and so shuts out the whole subtree.
Node* HitUnder(Node& node, Vec2 point) {
    bool catches = false;
    for (const auto& owned : node.Components()) {
        const Component* component = owned.get();
        if (!component->Running()) continue;
        if (const auto* filter = dynamic_cast<const HitFilter*>(component)) {
            if (!filter->IsRaycastLocationValid(point)) return nullptr;
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            catches |= graphic->raycastTarget;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            if (!group->blocksRaycasts) return nullptr;
        } else if (dynamic_cast<const ClipRect*>(component) && !Canvas::Contains(node, point)) {
            return nullptr;
        }
    }
    // Later siblings are drawn on top, and children above their parent, so the search runs
    // backwards and tries this node last. Without a ClipRect, a child can be hit outside its
    // parent's rectangle.
    for (Node& child : node.Children() | std::views::reverse) {
        if (Node* hit = child.Active() ? HitUnder(child, point) : nullptr) return hit;
    }
    return catches && Canvas::Contains(node, point) ? &node : nullptr;
}

void Hover(Pointer& pointer, Node* now) {
    Node* before = std::exchange(pointer.hovered, now);
    // Stops at the first ancestor that also holds the new node. Going from B to its sibling C
    // sends exit to B and enter to C, and nothing to their parent.
    for (Node* node = before; node && !(now && now->IsWithin(*node)); node = node->Parent()) {
        Send(node, &HoverHandler::OnPointerExit, pointer.event);
    }
    for (Node* node = now; node && !(before && before->IsWithin(*node)); node = node->Parent()) {
        Send(node, &HoverHandler::OnPointerEnter, pointer.event);
    }
}

void Press(Pointer& pointer, Node* hit) {
    // Ends editing before anything hears of the press, unless the press is inside the field.
    if (TextField* field = TextField::Focused(); field && !(hit && hit->IsWithin(field->GetNode()))) field->Blur();
    pointer.down = true;
    pointer.event.pressPosition = pointer.event.position;
    // The three searches are separate and may end at different nodes: for a button in a draggable
    // list, the button gets the click and the list the drag.
    pointer.event.dragged = NearestWith<DragHandler>(hit);
    pointer.pressed = NearestWith<PressHandler>(hit);
    pointer.clickable = NearestWith<ClickHandler>(hit);
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!event.dragged) return;
    if (!event.dragging) {
        // Moving by (10, 9) is 13.5 pixels and still a press; (10, 10) is 14.1 and starts the
        // drag. After that the distance no longer matters.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
        event.dragging = true;
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
        // A drag gives up the click, and a press held by another node is released early. A node
        // that takes both, such as a slider, keeps its press until the end.
        pointer.clickable = nullptr;
        if (pointer.pressed != event.dragged)
            Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void Release(Pointer& pointer, Node* hit, bool cancelled) {
    PointerEvent& event = pointer.event;
    Send(pointer.pressed, &PressHandler::OnPointerUp, event);
    // A button that sank under the finger may be back beneath it only now.
    const auto onClickable = [&](Node* node) { return pointer.clickable == NearestWith<ClickHandler>(node); };
    // A click needs the same clickable node as at the press. After a drag that is null, and Send
    // ignores null.
    if (!cancelled && (onClickable(hit) || onClickable(HitTest(event.position)))) {
        Send(pointer.clickable, &ClickHandler::OnPointerClick, event);
    }
    // A cancelled drag has no hit and so no drop, but still gets OnEndDrag, as the press gets
    // OnPointerUp.
    if (event.dragging && event.dragged) {
        Send(NearestWith<DropHandler>(hit), &DropHandler::OnDrop, event);
        Send(event.dragged, &DragHandler::OnEndDrag, event);
    }
    // A lifted finger is no longer over anything, while the mouse goes on hovering.
    if (event.id != input::kMouse) Hover(pointer, nullptr);
    pointer = {.event = {.id = event.id, .position = event.position}, .hovered = pointer.hovered};
}

Pointer& PointerWithId(int id) {
    const auto found = std::ranges::find(all, id, [](const Pointer& pointer) { return pointer.event.id; });
    // Adding a pointer may move the others, so a reference from here is good only until the next
    // one is added.
    return found != all.end() ? *found : all.emplace_back(Pointer{.event = {.id = id}});
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
    // The highest canvas comes first; where it catches nothing, the point falls through to the one
    // below.
    for (const Canvas* canvas : Canvas::All() | std::views::reverse) {
        if (Node* hit = HitUnder(canvas->GetNode(), screenPoint)) return hit;
    }
    return nullptr;
}

void Dispatch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    Node* hit = event.kind == Kind::Cancel ? nullptr : HitTest(event.position);
    // The wheel goes by position alone and leaves the pointer records untouched.
    if (event.kind == Kind::Wheel) return Send(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, event.amount);

    Pointer& pointer = PointerWithId(event.pointer);
    // Several moves in a frame add up: 3 and then 4 pixels give 7. The jump to where a press
    // begins is not counted, as `down` is still false then.
    if (pointer.down) pointer.event.delta += event.position - pointer.event.position;
    pointer.event.position = event.position;
    Hover(pointer, hit);
    if (event.kind == Kind::Down) {
        Press(pointer, hit);
    } else if (event.kind == Kind::Move) {
        Drag(pointer);
    } else {
        Release(pointer, hit, event.kind == Kind::Cancel);
    }
}

void BeginFrame() {
    // Drops lifted fingers, and a mouse over nothing, which gets a new record at its next event.
    std::erase_if(all, [](const Pointer& pointer) { return !pointer.down && !pointer.hovered; });
    for (Pointer& pointer : all) pointer.event.delta = {};
}

void Reset() {
    // Forgets presses and drags without telling their handlers.
    all.clear();
}

}  // namespace pointers

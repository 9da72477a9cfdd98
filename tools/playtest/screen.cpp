/*
 * Answers what is on the screen and where a finger can reach it. VisibleNodes walks the hierarchy
 * and leaves out hidden subtrees; Find and Controls filter its result, and PointOn tests single
 * points against the real hit test. Being visible is therefore not the same as being reachable: a
 * covered control is still listed, but yields no point.
 */
#include "playtest/screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/scenes.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace screen {
namespace {

constexpr Rect kScreen{{0, 0}, kScreenSize};

bool HidesItsSubtree(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    return !node.Active() || node.LocalScale().y == 0 || (group && group->alpha <= 0);
}

// A node without any area is not off the screen, so plain grouping nodes count as visible.
bool IsOffScreen(const Node& node) {
    return !node.LocalRect().Empty() && kScreen.Intersection(Canvas::ScreenRect(node)).Empty();
}

void AddVisible(const Node& parent, std::vector<Node*>& nodes) {
    for (Node& node : parent.Children()) {
        if (HidesItsSubtree(node)) continue;
        // A parent off the screen is left out, but its children are still visited, since they may
        // lie on it. Parents come before their children.
        if (!IsOffScreen(node)) nodes.push_back(&node);
        AddVisible(node, nodes);
    }
}

bool IsControl(const Node& node) {
    return node.Get<ClickHandler>() || node.Get<PressHandler>() || node.Get<DropHandler>();
}

// The nearest control at or above the node, or null when there is none.
const Node* ReceiverOf(const Node* hit) {
    while (hit && !IsControl(*hit)) hit = hit->Parent();
    return hit;
}

// The receiver is tested for null first, or a hit and a widget that both lack a control would
// count as the same one.
bool Reaches(const Node* hit, const Node& widget) {
    // A caption or an icon is reached through its button.
    return hit && (hit->IsWithin(widget) || (ReceiverOf(hit) && ReceiverOf(hit) == ReceiverOf(&widget)));
}

std::string Describe(const Node& node) {
    const Rect rect = Canvas::ScreenRect(node);
    // Measured from the middle of the screen, as Arguments::Place reads it, so a printed centre
    // can be used in a script.
    const Vec2 centre = rect.Centre() - kScreenCentre;
    std::string line =
        fmt::format("{} ({:.0f} {:.0f}, {:.0f}x{:.0f})", node.name, centre.x, centre.y, rect.Size().x, rect.Size().y);
    if (const Text* text = node.Get<Text>(); text && text->Running()) {
        std::string shown = text->text;
        // Keeps each widget on one line of the tree.
        std::ranges::replace(shown, '\n', '|');
        line += fmt::format(" \"{}\"{}", shown, text->Layout().overflows ? " OVERFLOWS" : "");
    }
    return line;
}

void AddLines(const Node& node, int depth, std::string& lines) {
    if (HidesItsSubtree(node)) return;
    if (!IsOffScreen(node)) lines += std::string(2 * depth, ' ') + Describe(node) + '\n';
    for (const Node& child : node.Children()) AddLines(child, depth + 1, lines);
}

}  // namespace

bool IsVisible(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (HidesItsSubtree(*above)) return false;
    }
    return !IsOffScreen(node);
}

std::vector<Node*> VisibleNodes() {
    std::vector<Node*> nodes;
    // Persistent nodes come before those of the scene. pointing_hand::Find reads the list from its
    // end and depends on the order.
    AddVisible(scenes::Persistent(), nodes);
    AddVisible(scenes::Root(), nodes);
    return nodes;
}

std::vector<Node*> Find(std::string_view name) {
    const std::string ending = fmt::format("/{}", name);
    std::vector<Node*> nodes = VisibleNodes();
    std::erase_if(nodes, [&](const Node* node) {
        // For "Modes/Start" the node's own name is compared first, and the path is built only if
        // that fits. The leading slash keeps "OldModes/Start" from matching.
        return !name.ends_with(node->name) || !("/" + node->Path()).ends_with(ending);
    });
    return nodes;
}

std::vector<Node*> Controls() {
    std::vector<Node*> nodes = VisibleNodes();
    std::erase_if(nodes, [](const Node* node) { return !IsControl(*node); });
    return nodes;
}

std::optional<Vec2> PointOn(const Node& widget) {
    // Shares of the widget's size: the centre, then the sides. On a widget 200 wide the second try
    // is 70 to the left, so something that covers just the middle does not make it unreachable.
    static constexpr Vec2 kTries[] = {{0, 0}, {-0.35f, 0}, {0.35f, 0}, {0, 0.35f}, {0, -0.35f}};
    const Rect rect = Canvas::ScreenRect(widget);
    for (const Vec2& offset : kTries) {
        const Vec2 point = rect.Centre() + offset * rect.Size();
        if (kScreen.Contains(point) && Reaches(pointers::HitTest(point), widget)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Reach(std::string_view name) {
    // A covered node does not end the search; the next one of that name is tried.
    for (const Node* node : Find(name)) {
        if (const std::optional<Vec2> point = PointOn(*node)) return point;
    }
    return std::nullopt;
}

std::string Tree() {
    std::string lines = fmt::format("scene {}\n", scenes::CurrentName());
    for (const Canvas* canvas : Canvas::All()) AddLines(canvas->GetNode(), 0, lines);
    return lines;
}

}  // namespace screen

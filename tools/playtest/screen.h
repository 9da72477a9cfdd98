#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

/// What a player can see and reach. Looking changes nothing.
namespace screen {

/// Active and, for a widget, neither faded out, scaled to nothing nor off the screen.
bool IsVisible(const Node& node);
/// In hierarchy order.
std::vector<Node*> VisibleNodes();
/// The visible nodes whose name, or the end of whose path, is `name`.
std::vector<Node*> Find(std::string_view name);

/// The visible nodes that take presses, clicks or drops, covered or not.
std::vector<Node*> Controls();

/// A screen point at which a finger would reach the widget; nothing when it is covered or takes no input.
std::optional<Vec2> PointOn(const Node& widget);
/// The same for the first visible node of that name that is not covered.
std::optional<Vec2> Reach(std::string_view name);

/// A line for each visible widget: its name, its centre and size on the canvas, and its text.
std::string Tree();

}  // namespace screen

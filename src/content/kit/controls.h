#pragma once

#include "content/kit/labels.h"
#include "platform/ui/controls.h"

namespace kit {

/// An on and off switch, 150 by 96. It starts off.
Toggle& Switch(Node& parent, std::string name, Vec2 position);

/// One of a row of tabs: those with the same parent are a group, in which game code switches the first one on.
/// Its children are "Off", "On", "Text" and, if there is one, "Icon", which needs a tab about 160 tall.
Toggle& Tab(Node& parent, std::string name, Vec2 position, Vec2 size, Words caption, std::string_view icon = {});

/// A bar with a knob to drag, from 0 to 1 until its range is set.
Slider& SliderBar(Node& parent, std::string name, Vec2 position, float width);

/// A well 100 tall to type one line into, which shows `hint` while it is empty.
TextField& TextBox(Node& parent, std::string name, Vec2 position, float width, Words hint);

}  // namespace kit

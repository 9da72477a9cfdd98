#pragma once

#include "platform/ui/scroll_view.h"

namespace kit {

inline constexpr int kOneRow = GridLayout::kOneRow;

/// How a grid places its shown children. It gives each the size `cell`, so build them at that size, anywhere.
struct Cells {
    Vec2 cell;
    Vec2 gap{12};
    int columns = 1;  ///< 1 for a list, `kOneRow` for a strip.
};

/// A node that arranges its children, and stays centred on `position` however many they are.
Node& Grid(Node& parent, std::string name, Vec2 position, const Cells& cells);

/// A grid that hangs from the edge of `window` where a list starts, so that it grows away from it.
Node& ScrollContent(Node& window, std::string name, const Cells& cells);

struct ScrollParts {
    ScrollView& view;
    Node& content;  ///< "Content": the parent of the rows.
};
/// A clipped window on a grid, which scrolls up and down, or sideways when it is one row. The cells are centred across
/// it. It draws nothing itself: put it on a `Surface::Inset` plate.
ScrollParts ScrollList(Node& parent, std::string name, Vec2 position, Vec2 size, const Cells& cells);

}  // namespace kit

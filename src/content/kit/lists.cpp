/*
 * Builds grids, and windows that scroll them. ScrollList makes a clipped window, has ScrollContent
 * pin a grid to the window's starting edge, and hands that grid to a ScrollView. Both test the
 * columns against kOneRow, and the two tests must agree or the content would hang from one edge
 * and scroll along the other axis.
 */
#include "content/kit/lists.h"

#include "content/kit/pictures.h"

namespace kit {

Node& Grid(Node& parent, std::string name, Vec2 position, const Cells& cells) {
    Node& node = parent.AddRect(std::move(name), position, cells.cell);
    GridLayout& grid = node.Add<GridLayout>();
    grid.cellSize = cells.cell;
    grid.spacing = cells.gap;
    grid.columns = cells.columns;
    return node;
}

Node& ScrollContent(Node& window, std::string name, const Cells& cells) {
    const bool sideways = cells.columns == kOneRow;
    const Vec2 start = sideways ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    // The window's size is read once, so it must be set by now. In a window 600 by 800 a list
    // starts at {0, 400}, the middle of the top edge, and a strip at {-300, 0}.
    Node& content = Grid(window, std::move(name), (start - 0.5f) * window.Size(), cells);
    content.SetPivot(start);
    content.Get<GridLayout>()->padding = sideways ? Vec2(cells.gap.x, 0) : Vec2(0, cells.gap.y);
    return content;
}

ScrollParts ScrollList(Node& parent, std::string name, Vec2 position, Vec2 size, const Cells& cells) {
    Image& window = Stretched(parent, std::move(name), position, size, "");
    // The image is blank but still has to catch touches, so that a drag starting in a gap between
    // rows reaches the window.
    window.raycastTarget = true;
    Node& node = window.GetNode();
    node.Add<ClipRect>();

    Node& content = ScrollContent(node, "Content", cells);
    const bool sideways = cells.columns == kOneRow;
    ScrollView& view = node.Add<ScrollView>();
    view.axis = sideways ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical;
    view.content = content;
    return {view, content};
}

}  // namespace kit

#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Cells that hold several numbers. The tables are checked with these same functions when they are loaded, so on a cell
// of a loaded table they always give a value.

namespace tables {

struct Range {
    int low = 0;
    int high = 0;
};

/// Something in a pack: an item and its level, or a gun and its fragments.
struct PackItem {
    int id = 0;
    int amount = 0;
};

/// The whole of `cell` as one finite number. `Number` is int or float, here and below.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view cell);

/// Numbers joined by any one of the `separators`: "20+30+50".
template <typename Number>
std::optional<std::vector<Number>> ParseList(std::string_view cell, std::string_view separators);

/// "3*5". The low end is never above the high one.
std::optional<Range> ParseRange(std::string_view cell);

/// "4/10/8/25" is two items; "0" is none.
std::optional<std::vector<PackItem>> ParsePackItems(std::string_view cell);

}  // namespace tables

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace text {

/// Replaces "{0}", "{1}" and so on with the values. Any other brace stays as it is, so no text can make this fail.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// `Fill("Day {0}", 3)` is "Day 3".
template <typename... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

/// Turns the mark that stands for a line break in some texts ('*' or '^') into one.
std::string BreakLines(std::string text, char mark);

}  // namespace text

/*
 * Builds texts from patterns in one pass from left to right. LeadingValue tests the front of what
 * is left: a match adds the value and skips three characters, anything else copies one.
 */
#include "core/text/placeholders.h"

#include <algorithm>

namespace text {
namespace {

constexpr std::size_t kPlaceholderLength = std::string_view{"{0}"}.size();

/// The value for the placeholder that `pattern` starts with, if it does.
const std::string* LeadingValue(std::string_view pattern, std::initializer_list<std::string> values) {
    if (pattern.size() < kPlaceholderLength || pattern[0] != '{' || pattern[2] != '}') return nullptr;
    // A character below '0' wraps to a huge index, which the size check turns down.
    const auto index = static_cast<std::size_t>(pattern[1] - '0');
    return index < values.size() ? values.begin() + index : nullptr;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string filled;
    while (!pattern.empty()) {
        if (const std::string* value = LeadingValue(pattern, values)) {
            // Added values are not scanned again, so a "{1}" inside one stays.
            filled += *value;
            pattern.remove_prefix(kPlaceholderLength);
        } else {
            filled += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return filled;
}

std::string BreakLines(std::string text, char mark) {
    std::ranges::replace(text, mark, '\n');
    return text;
}

}  // namespace text

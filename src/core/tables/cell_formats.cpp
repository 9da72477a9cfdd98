#include "core/tables/cell_formats.h"

#include <charconv>
#include <cmath>

namespace tables {

template <typename Number>
std::optional<Number> ParseNumber(std::string_view cell) {
    Number number{};
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <typename Number>
std::optional<std::vector<Number>> ParseList(std::string_view cell, std::string_view separators) {
    std::vector<Number> numbers;
    while (true) {
        const std::size_t separator = cell.find_first_of(separators);
        const auto number = ParseNumber<Number>(cell.substr(0, separator));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (separator == std::string_view::npos) return numbers;
        cell.remove_prefix(separator + 1);
    }
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<std::vector<int>> ParseList(std::string_view, std::string_view);
template std::optional<std::vector<float>> ParseList(std::string_view, std::string_view);

std::optional<Range> ParseRange(std::string_view cell) {
    const auto ends = ParseList<int>(cell, "*");
    if (!ends || ends->size() != 2 || ends->front() > ends->back()) return std::nullopt;
    return Range{ends->front(), ends->back()};
}

std::optional<std::vector<PackItem>> ParsePackItems(std::string_view cell) {
    std::vector<PackItem> items;
    if (cell == "0") return items;
    const auto numbers = ParseList<int>(cell, "/");
    if (!numbers || numbers->size() % 2 != 0) return std::nullopt;
    for (std::size_t i = 0; i < numbers->size(); i += 2) items.push_back({(*numbers)[i], (*numbers)[i + 1]});
    return items;
}

}  // namespace tables

#include "core/tables/loading/csv.h"

#include <fmt/core.h>

#include "platform/error.h"

namespace csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Cuts what comes before the first `stop`, or everything, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char stop) {
    const std::string_view taken = text.substr(0, text.find(stop));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string TakeCell(std::string_view& line, const Position& position) {
    if (!Skip(line, "\"")) return std::string{TakeUntil(line, ',')};
    std::string cell;
    while (true) {
        cell += TakeUntil(line, '"');
        if (!Skip(line, "\"")) Fail(position, "the closing quotation mark is missing");
        if (!Skip(line, "\"")) break;
        cell += '"';
    }
    if (!line.empty() && !line.starts_with(',')) Fail(position, "there is text after the closing quotation mark");
    return cell;
}

std::vector<std::string> SplitCells(std::string_view line, Position position) {
    std::vector<std::string> cells;
    do {
        cells.push_back(TakeCell(line, position));
        ++position.column;
    } while (Skip(line, ","));
    return cells;
}

}  // namespace

void Fail(const Position& position, std::string_view problem) {
    throw FatalError(
        fmt::format("{}, line {}, column {}: {}.", position.file, position.line, position.column, problem));
}

std::vector<Line> Parse(std::string_view file, std::string_view text) {
    Skip(text, kByteOrderMark);
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = TakeUntil(text, '\n');
        Skip(text, "\n");
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        lines.push_back({number, SplitCells(line, {file, number})});
    }
    return lines;
}

}  // namespace csv

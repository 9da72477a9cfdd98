/*
 * Turns CSV text into lines of the right shape and typed fields, and raises the errors that name a
 * cell. ReadLines vets a whole table before any row is filled, the ReadCell overloads convert cell
 * by cell, and the Require methods test the filled fields afterwards. Field errors go through
 * Fail, which looks up the position noted under the field's address during reading.
 */
#include "core/tables/loading/table_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tables/cell_formats.h"
#include "core/text/text_keys.h"

namespace tables {
namespace {

void CheckWidth(std::string_view file, const csv::Line& line, std::size_t width) {
    if (line.cells.size() == width) return;
    // Points at the first missing or first surplus cell: with 7 columns, 5 cells give column 6 and
    // 9 cells give column 8.
    const int column = static_cast<int>(std::min(line.cells.size(), width)) + 1;
    csv::Fail({file, line.number, column}, fmt::format("there are {} cells, not {}", line.cells.size(), width));
}

void CheckHeader(std::string_view file, const csv::Line& header, const std::vector<std::string_view>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The size test keeps a short header from being indexed past its end, so its first absent
        // heading is named instead. Surplus headings pass here and are caught by CheckWidth.
        if (i < header.cells.size() && header.cells[i] == columns[i]) continue;
        csv::Fail({file, header.number, static_cast<int>(i) + 1}, fmt::format("the heading must be {}", columns[i]));
    }
}

}  // namespace

std::vector<csv::Line> TableReader::ReadLines(std::string_view file, const std::vector<std::string_view>& columns,
                                              const void* table) {
    std::vector<csv::Line> lines = csv::Parse(file, source_.read(std::string{file}));
    if (lines.empty()) csv::Fail({file}, "the table is empty");
    CheckHeader(file, lines.front(), columns);
    for (const csv::Line& line : lines) CheckWidth(file, line, columns.size());
    ends_[table] = {file, lines.back().number + 1};
    lines.erase(lines.begin());
    return lines;
}

void TableReader::ReadCell(const std::string& text, int& field) const {
    const auto number = ParseNumber<int>(text);
    if (!number) Fail(&field, fmt::format("must be a whole number, not \"{}\"", text));
    field = *number;
}

void TableReader::ReadCell(const std::string& text, float& field) const {
    const auto number = ParseNumber<float>(text);
    if (!number) Fail(&field, fmt::format("must be a number, not \"{}\"", text));
    field = *number;
}

void TableReader::RequireKey(const int& field, int expected, int last) const {
    // A surplus row that carries the next number would pass the test below: with a last key of 3,
    // a fourth row holding 4 equals what is expected.
    if (expected > last) Fail(&field, fmt::format("starts a row too many: the last is {}", last));
    if (field != expected) Fail(&field, fmt::format("must be {}: that row is missing or out of order", expected));
}

void TableReader::RequireBetween(const int& field, int low, int high) const {
    if (field < low || field > high) Fail(&field, fmt::format("must be from {} to {}", low, high));
}

void TableReader::RequireOneOf(const std::string& field, std::initializer_list<std::string_view> choices) const {
    if (std::ranges::find(choices, field) != choices.end()) return;
    Fail(&field, fmt::format("must be one of {}", fmt::join(choices, ", ")));
}

void TableReader::RequireTextKey(const int& field) const {
    Require(field, !EnumName(static_cast<STR>(field)).empty(), "must be the ID of a text");
}

void TableReader::RequireSprite(const std::string& field, const std::string& prefix) const {
    if (!source_.hasSprite || source_.hasSprite(prefix + field)) return;
    Fail(&field, fmt::format("needs the sprite \"{}{}\", which does not exist", prefix, field));
}

void TableReader::RequireModel(const std::string& field, const std::string& prefix) const {
    if (!source_.hasModel || source_.hasModel(prefix + field)) return;
    Fail(&field, fmt::format("needs the model \"{}{}\", which does not exist", prefix, field));
}

void TableReader::Fail(const void* field, std::string_view rule) const {
    // The lookup throws std::out_of_range for an address that this reader never filled, such as a
    // field of a copied row.
    const Cell& cell = cells_.at(field);
    csv::Fail(cell.position, fmt::format("{} {}", cell.column, rule));
}

}  // namespace tables

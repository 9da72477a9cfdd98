#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/record.h"
#include "core/tables/loading/csv.h"
#include "core/tables/loading/load_tables.h"
#include "platform/reflection.h"

namespace tables {

/// Fills rows from CSV files and remembers which cell each field came from, so that a check can point at it.
/// Fields and tables are known by their address: they must stay where they are while they are checked.
class TableReader {
public:
    explicit TableReader(const Source& source) : source_(source) {}

    /// The header must name the fields of `Row` in their order. `file` must outlive the reader.
    template <Record Row>
    void Read(std::string_view file, std::vector<Row>& rows) {
        std::vector<std::string_view> columns;
        const Row blank;
        ForEachField(blank, [&](std::string_view name, const auto&) { columns.push_back(name); });

        const std::vector<csv::Line> lines = ReadLines(file, columns, &rows);
        rows.resize(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) ReadRow(file, lines[i], rows[i]);
    }

    /// Stops the start at the cell of `field` unless `holds`. The `rule` follows the column's name: "must be odd".
    template <typename Field>
    void Require(const Field& field, bool holds, std::string_view rule) const {
        if (!holds) Fail(&field, rule);
    }

    /// The same for a rule about a whole table; it points past the last row.
    template <Record Row>
    void RequireOfTable(const std::vector<Row>& rows, bool holds, std::string_view problem) const {
        if (!holds) csv::Fail(ends_.at(&rows), problem);
    }

    /// There must be exactly one row for each key from `first` to `last`, in order: many rules go by a row's place.
    template <Record Row>
    void RequireKeys(const std::vector<Row>& rows, int Row::*key, int first, int last) const {
        int expected = first;
        for (const Row& row : rows) RequireKey(row.*key, expected++, last);
        RequireOfTable(rows, expected > last, "row " + std::to_string(expected) + " is missing");
    }

    /// Some row must hold each of the `values` in the column `key`.
    template <Record Row, NamedEnum Enum>
    void RequireRowForEach(const std::vector<Row>& rows, Enum Row::*key, const auto& values) const {
        for (const Enum value : values) {
            const bool found = std::ranges::find(rows, value, key) != rows.end();
            RequireOfTable(rows, found, "the row for " + std::string{EnumName(value)} + " is missing");
        }
    }

    void RequireBetween(const int& field, int low, int high) const;
    template <typename... Numbers>
    void RequirePositive(const Numbers&... fields) const {
        (Require(fields, fields > 0, "must be above 0"), ...);
    }
    template <typename... Numbers>
    void RequireNotNegative(const Numbers&... fields) const {
        (Require(fields, fields >= 0, "must not be negative"), ...);
    }
    void RequireOneOf(const std::string& field, std::initializer_list<std::string_view> choices) const;
    void RequireTextKey(const int& field) const;
    /// The asset's name is `prefix` followed by the field.
    void RequireSprite(const std::string& field, const std::string& prefix = {}) const;
    void RequireModel(const std::string& field, const std::string& prefix) const;

private:
    struct Cell {
        csv::Position position;
        std::string_view column;
    };

    /// The lines under the header, each with a cell for every column.
    std::vector<csv::Line> ReadLines(std::string_view file, const std::vector<std::string_view>& columns,
                                     const void* table);

    template <Record Row>
    void ReadRow(std::string_view file, const csv::Line& line, Row& row) {
        int index = 0;
        ForEachField(row, [&](std::string_view column, auto& field) {
            cells_[&field] = {{file, line.number, index + 1}, column};
            ReadCell(line.cells[index++], field);
        });
    }

    void ReadCell(const std::string& text, std::string& field) const { field = text; }
    void ReadCell(const std::string& text, int& field) const;
    void ReadCell(const std::string& text, float& field) const;
    template <NamedEnum Enum>
    void ReadCell(const std::string& text, Enum& field) const {
        const auto value = ParseEnum<Enum>(text);
        if (!value) Fail(&field, "has no value called \"" + text + '"');
        field = *value;
    }

    void RequireKey(const int& field, int expected, int last) const;
    [[noreturn]] void Fail(const void* field, std::string_view rule) const;

    const Source& source_;
    std::unordered_map<const void*, Cell> cells_;
    std::unordered_map<const void*, csv::Position> ends_;
};

}  // namespace tables

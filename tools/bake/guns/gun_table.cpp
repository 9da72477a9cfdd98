/*
 * Reads a comma-separated gun table into rows, looking columns up by their header names, so that
 * their order in the file does not matter.
 */
#include "bake/guns/gun_table.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/kit/bakery.h"

namespace bake {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // Empty pieces in the middle are kept, but not one after the last separator: "a,,b" gives
    // three pieces and "a,b," two.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace

std::vector<GunRow> ReadGunTable(const std::filesystem::path& file) {
    std::vector<std::string> lines = Split(ReadFile(file), '\n');
    std::erase(lines, "");
    // `at` throws if the file has no lines left.
    const std::vector<std::string> header = Split(lines.at(0), ',');
    std::vector<GunRow> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Split(lines[line], ',');
        const auto cell = [&](std::string_view column) {
            const std::size_t index = std::ranges::find(header, column) - header.begin();
            // Catches both a column that the header lacks, where `find` gives the end, and a row
            // too short to reach it. The row number leaves out blank lines and the header.
            if (index >= std::min(header.size(), cells.size())) {
                throw std::runtime_error(fmt::format("{}: row {} has no {}.", file.string(), line, column));
            }
            return cells[index];
        };
        rows.push_back(
            {std::stoi(cell("ID")), cell("gunType"), std::stof(cell("Interval")), std::stof(cell("ReloadTime"))});
    }
    return rows;
}

}  // namespace bake

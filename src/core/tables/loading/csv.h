#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace csv {

/// A place in a file. Lines and columns count from 1; a column is a cell, not a letter.
struct Position {
    std::string_view file;
    int line = 1;
    int column = 1;
};

struct Line {
    int number = 0;
    std::vector<std::string> cells;
};

/// Throws the one-line `FatalError` that tells a designer where to look.
[[noreturn]] void Fail(const Position& position, std::string_view problem);

/// Splits comma-separated text as spreadsheets write it, with a row to a line. Empty lines and lines that start with
/// '#' are left out. `file` names the text in errors.
std::vector<Line> Parse(std::string_view file, std::string_view text);

}  // namespace csv

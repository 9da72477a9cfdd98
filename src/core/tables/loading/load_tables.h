#pragma once

#include <functional>
#include <string>

#include "core/tables/game_db.h"

namespace tables {

/// Where the tables come from, and how to tell whether the assets that they name exist.
struct Source {
    /// The text of a file such as "tables/guns.csv".
    std::function<std::string(const std::string& file)> read;
    /// Names are not checked against a test that is left empty.
    std::function<bool(const std::string& name)> hasSprite{};
    std::function<bool(const std::string& name)> hasModel{};
};

/// Reads every table and the texts. Anything that the rules could not run on throws a `FatalError` with its file, line
/// and column.
GameDB Load(const Source& source);

}  // namespace tables

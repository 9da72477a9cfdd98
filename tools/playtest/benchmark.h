#pragma once

#include <optional>
#include <string>

class Script;

/// The layout that draws the most.
inline constexpr int kHeaviestLevel = 38;

/// Starts the game afresh with a late save of its own at `level`, or with none, with a copy of the save in the data
/// folder, which stays as it was. It draws every frame of the hub and of the level with the real renderer, waiting for
/// each to finish, plays the level again with no drawing, and answers with the measurements as one line of JSON.
std::string RunBenchmark(Script& script, std::optional<int> level);

#pragma once

#include <string>

class Script;

/// The layout that draws the most.
inline constexpr int kHeaviestLevel = 38;

/// Starts the game afresh with a late save of its own, draws every frame of the hub and of `level` with the real
/// renderer, waiting for each to finish, plays the level again with no drawing, and answers with the measurements as
/// one line of JSON.
std::string RunBenchmark(Script& script, int level);

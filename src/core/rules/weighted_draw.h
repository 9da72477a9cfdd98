#pragma once

#include <cstddef>
#include <span>

/// The first entry whose running weight exceeds `roll` (0..100). Weights need not add up to 100:
/// whatever is left over goes to the first entry.
std::size_t PickWeighted(std::span<const int> weights, int roll);
/// The same with a fresh roll of 0 to 100, both ends included.
std::size_t PickWeighted(std::span<const int> weights);

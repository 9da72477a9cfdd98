#pragma once

#include <cstdint>

/// A small random generator that gives the same numbers for the same seed with every standard library. Whatever
/// only looks or sounds random keeps one of its own, so that it never disturbs the draws of the game's rules.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
    int Int(int min, int maxExclusive);
    float Float(float min = 0, float max = 1);

private:
    std::uint64_t state_;
};

/// The one random source of the game's rules. It starts from seed 0; the application seeds it.
namespace rng {

void Seed(std::uint64_t seed);
/// A seed that differs from run to run.
std::uint64_t FreshSeed();
/// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
int Int(int min, int maxExclusive);
float Float(float min, float max);

}  // namespace rng

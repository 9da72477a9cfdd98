/*
 * Draws repeatable numbers from a 64-bit state that steps once a draw. The `rng` functions pass to
 * one shared generator, whose sequence `Seed` restarts.
 */
#include "platform/random.h"

#include <random>

// A counter whose bits are stirred by two rounds of shifting and multiplying.
std::uint64_t Random::Next() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Int(int min, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= min) return min;
    // Counted in 64 bits, since the span from the least int to the greatest overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Float(float min, float max) {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the share is never rounded up to 1.
    const float share = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return min + (max - min) * share;
}

namespace rng {
namespace {

Random source;

}  // namespace

void Seed(std::uint64_t seed) {
    source = Random(seed);
}

std::uint64_t FreshSeed() {
    std::random_device entropy;
    const std::uint64_t high = entropy();
    return high << 32 | entropy();
}

int Int(int min, int maxExclusive) {
    return source.Int(min, maxExclusive);
}

float Float(float min, float max) {
    return source.Float(min, max);
}

}  // namespace rng

/*
 * Checks the bounds of the random draws and that a seed repeats its sequence.
 */
#include "platform/random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

TEST(Random, DrawsEveryNumberOfAHalfOpenRangeAndNoOther) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-2, 3));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Int(5, 5), 5);
    // The width of this range does not fit in an `int`, so computing it as one would overflow.
    EXPECT_LT(random.Int(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, TheSameSeedGivesTheSameRun) {
    const auto run = [](std::uint64_t seed) {
        rng::Seed(seed);
        return std::vector{rng::Float(0, 1), rng::Float(0, 1), rng::Float(0, 1)};
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

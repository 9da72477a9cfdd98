/*
 * Draws an index by running weights: for {30, 50}, roll 30 gives 1 and roll 80 falls through to 0.
 */
#include "core/rules/weighted_draw.h"

#include "platform/random.h"

std::size_t PickWeighted(std::span<const int> weights, int roll) {
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > roll) return i;
    }
    return 0;
}

std::size_t PickWeighted(std::span<const int> weights) {
    return PickWeighted(weights, rng::Int(0, 101));
}

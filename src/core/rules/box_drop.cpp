/*
 * Decides with one random draw and a check of the level; the draw comes first, so it happens even
 * at levels that never bring a box.
 */
#include "core/rules/box_drop.h"

#include "platform/random.h"

namespace {

constexpr int kFirstLevelWithBoxes = 4;
constexpr int kOutcomes = 11;
constexpr int kLuckyOutcomes = 6;

}  // namespace

bool DrawBoxDrop(int wave) {
    const bool lucky = rng::Int(0, kOutcomes) < kLuckyOutcomes;
    return lucky && wave >= kFirstLevelWithBoxes && wave != 10 && wave != 20 && wave != 30;
}

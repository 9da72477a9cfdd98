/*
 * Plain calculations for the timed boxes, without state of their own: the kind drawn, the time
 * passed and the price.
 */
#include "rewards/boxes/box_rules.h"

#include <algorithm>
#include <cmath>

#include "core/rules/saturating.h"
#include "core/tables/data.h"

namespace boxes {
namespace {

constexpr int kSupply = 1;
constexpr int kLastLegendaryRoll = 10;
constexpr int kLastEliteRoll = 30;
constexpr int kLowestPrice = 5;

}  // namespace

const BoxData& Row(int kind) {
    return Data::boxDatas().at(kind - 1);
}

int ArrivingKind(int roll) {
    // Both limits are inclusive: of the rolls 0 to 99, 11 give legendary, 20 elite and 69 supply.
    if (roll <= kLastLegendaryRoll) return kLegendary;
    return roll <= kLastEliteRoll ? kElite : kSupply;
}

int SecondsBetween(DateTime from, DateTime to) {
    return std::max(SaturateToInt((to - from).TotalSeconds()), 0);
}

Countdown Tick(Countdown left, int seconds) {
    const bool leavesWholeMinute = left.seconds == 0 && seconds == 1;
    return left.Ticked(leavesWholeMinute ? 0 : seconds);
}

int DiamondPrice(const BoxData& box, float minutesLeft) {
    const int share = SaturateToInt(minutesLeft / box.OpenTime * box.DiamondOpenCount);
    // The cap comes last, so a box whose full price is below 5 costs that price. With 60 minutes
    // and 30 diamonds, 20 minutes left cost 10, and 4 cost 5.
    return std::min(std::max(share, kLowestPrice), box.DiamondOpenCount);
}

}  // namespace boxes

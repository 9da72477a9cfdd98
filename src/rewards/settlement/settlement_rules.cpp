/*
 * Turns the counts and bonuses of one level into gold, and moves the difficulty after it. The
 * functions keep no state of their own. `Reward` works on unrounded amounts and truncates their
 * raised sum once, while the shown lines are truncated one by one; `BonusGold` takes up the
 * difference.
 */
#include "rewards/settlement/settlement_rules.h"

#include <algorithm>
#include <cmath>

#include "core/rules/saturating.h"
#include "core/tables/constant.h"
#include "core/tables/game_db.h"

namespace settlement {

namespace {

float TalentFactor(const Earnings& earnings) {
    constexpr float kBonusPerTalentLevel = 0.01f;
    return earnings.talentLevel * kBonusPerTalentLevel + 1;
}

/// Far below the tenth of a piece that the smallest perk step makes of a kill's gold, far above float's error on it.
constexpr float kGoldNoise = 1e-3f;

}  // namespace

int WholeGold(float gold) {
    return SaturateToInt(std::floor(static_cast<double>(gold) + kGoldNoise));
}

int KillGoldShown(const Earnings& earnings) {
    return WholeGold(earnings.KillGold());
}

int HeadShotGoldShown(const Earnings& earnings) {
    return WholeGold(earnings.HeadShotGold());
}

int Reward(const Earnings& earnings) {
    const int hits = earnings.tally.killCount + earnings.tally.headCount;
    const int goldLevelBonus = earnings.goldLevel ? hits * Constant::NpcGold : 0;
    const float base = earnings.KillGold() + earnings.levelGold + earnings.HeadShotGold();
    // With no perk, ten kills, five head shots and 100 level gold make a base of 300; talent level
    // 5 and 0.25 equipment give 300 * 1.05 * 1.25 = 393.75, so 393. `BonusGold` is then 93.
    return SaturatingAdd(goldLevelBonus, WholeGold((1 + earnings.equipmentBonus) * (base * TalentFactor(earnings))));
}

int BonusGold(const Earnings& earnings) {
    const int shown =
        SaturatingAdd(earnings.levelGold, SaturatingAdd(KillGoldShown(earnings), HeadShotGoldShown(earnings)));
    return Reward(earnings) - shown;
}

int BonusPercent(const Earnings& earnings) {
    constexpr float kPercent = 100;
    // The factors multiply: 1.25 * 1.05 - 1 is 0.3125, shown as 31, not 30.
    return static_cast<int>(std::lround(((1 + earnings.equipmentBonus) * TalentFactor(earnings) - 1) * kPercent));
}

float NextDifficulty(float difficulty, bool won, const DiffData& steps) {
    // At or above `ALimit` a win changes nothing; a loss never ends below `RLimit`.
    if (won) return difficulty < steps.ALimit ? difficulty + steps.Add : difficulty;
    return std::max(difficulty - steps.Reduce, steps.RLimit);
}

}  // namespace settlement

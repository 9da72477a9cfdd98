#include "rewards/settlement/settlement_rules.h"

#include <algorithm>
#include <cmath>

#include "core/tables/constant.h"
#include "core/tables/game_db.h"

namespace settlement {

namespace {

float TalentFactor(const Earnings& earnings) {
    constexpr float kBonusPerTalentLevel = 0.01f;
    return earnings.talentLevel * kBonusPerTalentLevel + 1;
}

}  // namespace

int Reward(const Earnings& earnings) {
    const int hits = earnings.tally.killCount + earnings.tally.headCount;
    const int goldLevelBonus = earnings.goldLevel ? hits * Constant::NpcGold : 0;
    const float base = earnings.KillGold() + earnings.levelGold + earnings.HeadShotGold();
    return goldLevelBonus + static_cast<int>((1 + earnings.equipmentBonus) * (base * TalentFactor(earnings)));
}

int BonusGold(const Earnings& earnings) {
    const long shown = earnings.levelGold + std::lround(earnings.KillGold()) + std::lround(earnings.HeadShotGold());
    return Reward(earnings) - static_cast<int>(shown);
}

int BonusPercent(const Earnings& earnings) {
    constexpr float kPercent = 100;
    return static_cast<int>(std::lround(((1 + earnings.equipmentBonus) * TalentFactor(earnings) - 1) * kPercent));
}

float NextDifficulty(float difficulty, bool won, const DiffData& steps) {
    if (won) return difficulty < steps.ALimit ? difficulty + steps.Add : difficulty;
    return std::max(difficulty - steps.Reduce, steps.RLimit);
}

}  // namespace settlement

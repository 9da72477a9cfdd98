#include "rewards/settlement/settlement_rules.h"

#include <algorithm>

#include "core/tables/constant.h"
#include "core/tables/game_db.h"

namespace settlement {

int Reward(const Earnings& earnings) {
    constexpr float kBonusPerTalentLevel = 0.01f;

    const int hits = earnings.tally.killCount + earnings.tally.headCount;
    const int goldLevelBonus = earnings.goldLevel ? hits * Constant::NpcGold : 0;
    const float base = earnings.KillGold() + earnings.levelGold + earnings.HeadShotGold();
    const float talentFactor = earnings.talentLevel * kBonusPerTalentLevel + 1;
    return goldLevelBonus + static_cast<int>((1 + earnings.equipmentBonus) * (base * talentFactor));
}

float NextDifficulty(float difficulty, bool won, const DiffData& steps) {
    if (won) return difficulty < steps.ALimit ? difficulty + steps.Add : difficulty;
    return std::max(difficulty - steps.Reduce, steps.RLimit);
}

}  // namespace settlement

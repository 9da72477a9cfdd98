#pragma once

#include "core/tables/run_records.h"

struct DiffData;

namespace settlement {

inline constexpr int kGoldPerKill = 10;
inline constexpr int kGoldPerHeadShot = 20;

/// All that decides what a level pays.
struct Earnings {
    ClassEnum::GameData tally;
    int levelGold = 0;  ///< 0 after a loss.
    bool goldLevel = false;
    float perkFactor = 1;  ///< On the gold for kills and head shots.
    int talentLevel = 0;
    float equipmentBonus = 0;  ///< A fraction: 0.25 is +25 %.

    float KillGold() const { return tally.killCount * kGoldPerKill * perkFactor; }
    float HeadShotGold() const { return tally.headCount * kGoldPerHeadShot * perkFactor; }
};

/// Truncated, never rounded. What a gold level adds is raised by no bonus.
int Reward(const Earnings& earnings);
/// The reward less the level's gold and the gold for kills and head shots, as the screen shows them: what the talent,
/// the equipment and a gold level add. With it the screen's lines add up to the reward.
int BonusGold(const Earnings& earnings);
/// What the talent and the equipment together add to the gold, in whole percent.
int BonusPercent(const Earnings& earnings);

/// The enemies' damage factor after a level. A win can carry it one step past the upper limit.
float NextDifficulty(float difficulty, bool won, const DiffData& steps);

/// A new player gets gifts, and is shown no ads. `wave` is the next level of the normal mode.
constexpr bool IsNewPlayer(int wave) {
    return wave <= 4;
}

}  // namespace settlement

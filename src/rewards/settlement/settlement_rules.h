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

/// The whole gold pieces in `gold`, truncated, never rounded. A product that float arithmetic leaves a hair short of a
/// whole number, as 9 kills at +30 % give 116.99999, counts as that number.
int WholeGold(float gold);
/// The gold for kills and for head shots as the screen's lines show them: whole pieces, so that they add up.
int KillGoldShown(const Earnings& earnings);
int HeadShotGoldShown(const Earnings& earnings);

/// Truncated, never rounded. What a gold level adds is raised by no bonus.
int Reward(const Earnings& earnings);
/// The reward less the level's gold and the gold for kills and head shots, as the screen shows them: what the talent,
/// the equipment and a gold level add. With it the screen's lines add up to the reward, and it is never negative.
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

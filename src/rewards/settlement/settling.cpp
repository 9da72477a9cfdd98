/*
 * Settles the finished level when the result screen has its first frame. `OnFirstFrame` gathers
 * the earnings, may offer a gift, reports the result, records the win or loss, pays, and then
 * adjusts the difficulty and some flags before `Reveal` takes over. `GameMananger` supplies the
 * facts of the level, and the `PlayerInfo` from `SavedPlayer()` is changed in place. The order
 * matters: payment follows the record of the win, and the log and the fragment top-up read `wave`
 * as it already stands after the level.
 */
#include <algorithm>

#include <fmt/format.h>

#include "battle/perks/skill_manager.h"
#include "battle/weapons/weapon_data_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/rules/equipment.h"
#include "core/rules/talents.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "platform/time/wall_clock.h"
#include "rewards/settlement/result_panel.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

using ClassEnum::GameType;

namespace {

constexpr int kFirstCountedWave = 11;
constexpr int kFirstTrialWave = 4;
constexpr int kLevelsPerRatingRequest = 12;
constexpr int kDifficultyRow = 1;

// A result as the servers know it.
constexpr int kReportedWin = 3;
constexpr int kReportedLoss = 0;

// Reaching one of these levels tops up the fragments of one gun.
constexpr int kTopUpWaves[] = {50, 70, 90, 110};
constexpr int kTopUpGun = 8;
constexpr int kTopUpFragments = 5;

// The gold perk counts only in Hero mode; in other modes, or when no such perk is found, the
// factor is 1. A stacked share of 0.3 gives 1.3.
float GoldPerkFactor(GameType mode) {
    const SkillBasic* perk = mode == GameType::Hero ? Skill::SkillMananger::GetSkillobj(SkillType::Gold) : nullptr;
    return perk ? 1 + perk->StackedShare() : 1;
}

/// A win pays the gold of the newest level that the player has won, whichever was played. The gold level's bonus is
/// for the kills of the level that was fought, won or lost, as its counter showed them; the hard mode pays all of it
/// as the newest level won.
settlement::Earnings GatherEarnings(const GameMananger& game, const PlayerInfo& player) {
    // `wave` is the next level to play, so the newest one won is `wave - 1`. Either row may be
    // null: without `level` there is no level gold, without `fought` no gold-level bonus.
    const SceneData* level = Data::GetSceneData(player.wave - 1);
    const SceneData* fought = game.GetGameType() == GameType::True ? level : Data::GetSceneData(game.GetSceneIndex());
    return {.tally = game.GetGameData(),
            .levelGold = level && game.GetFailure() ? level->Gold : 0,
            .goldLevel = fought && fought->GameType == ClassEnum::GameNpcType::Gold,
            .perkFactor = GoldPerkFactor(game.GetGameType()),
            .talentLevel = TalentLevel(player, Talent::Gold),
            .equipmentBonus = equipment::EquippedBonus(player, equipment::Kind::Gold)};
}

// After level 12 the next stage is 13 on a win and 12 again on a loss. Seconds are rounded, so
// 83.6 goes out as 84.
void ReportStageEnd(const GameMananger& game, bool won) {
    const int level = game._isselectWave;
    const double seconds = (wall_clock::UtcNow() - game.startgametime).TotalSeconds();
    AttributionEventManager::AttributionEvent(AttributionEventType::stage_end,
                                              {{"id", std::to_string(level)},
                                               {"next_stage_id", std::to_string(won ? level + 1 : level)},
                                               {"time", fmt::format("{:.0f}", seconds)},
                                               {"result", std::to_string(won ? kReportedWin : kReportedLoss)},
                                               {"other_int1", std::to_string(game.GetCashNum())}});
}

void LogResult(int level, int result) {
    LogServerManager::Instance()->LogMissionPassEvent(fmt::format("关卡{}", level), result);
}

// Hands back a reference so that the caller raises the saved counter itself. Modes other than Hero
// and True count as normal.
int& WinsInMode(PlayerInfo& player, GameType mode) {
    switch (mode) {
    case GameType::Hero: return player.HeroNum;
    case GameType::True: return player.HardNum;
    case GameType::Start: break;
    }
    return player.NormalNum;
}

// Raises the count to 5 and never lowers it: 3 becomes 5, 7 stays 7. Nothing happens unless the
// player has the gun and `wave` is exactly one of the listed values.
void TopUpFragments(PlayerInfo& player) {
    ClassEnum::WeaponData* gun = player.FindWeapon(kTopUpGun);
    if (gun && std::ranges::count(kTopUpWaves, player.wave) > 0) gun->count = std::max(gun->count, kTopUpFragments);
}

}  // namespace

void UIBalancePanel::OnFirstFrame() {
    GameMananger& game = GameMananger::Get();
    PlayerInfo& player = SavedPlayer();
    // `GetFailure()` is true after a win, here and in `GatherEarnings`.
    const bool won = game.GetFailure();
    const bool normalMode = game.GetGameType() == GameType::Start;

    // Read before the gift and the bookkeeping can change the save.
    earnings_ = GatherEarnings(game, player);
    // Counts wins and losses alike once `wave` is 11 or more.
    if (player.wave >= kFirstCountedWave) ++player._wavecount;
    if (won && normalMode && settlement::IsNewPlayer(player.wave)) OfferGift();
    ReportStageEnd(game, won);

    won ? RecordWin() : RecordLoss();
    // With the win that is already kept, before the screen has shown the sum.
    PayReward();
    if (const DiffData* steps = Data::GetDiffData(kDifficultyRow)) {
        game.InitDiff = settlement::NextDifficulty(game.InitDiff, won, *steps);
    }
    // True for a win while `wave` is a multiple of 12, such as 24. Once `HaveMark` is set, the
    // flag is left as it stands.
    if (!player.HaveMark) game.NeedToShowThanks = won && player.wave % kLevelsPerRatingRequest == 0;
    if (normalMode) {
        // True after a win; the other modes leave the flag alone.
        game._TrialWeapon_GameFail = won;
        if (player.wave >= kFirstTrialWave) WeaponDataMnanger::Get().AddUpWave();
    }
    Reveal(won);
}

void UIBalancePanel::RecordWin() {
    GameMananger& game = GameMananger::Get();
    PlayerInfo& player = SavedPlayer();
    ++player.Task_TodayPassStageCount;
    game.ComputeMissison();
    ++WinsInMode(player, game.GetGameType());
    ++player.CompleteLevelNum;
    // With `wave` at 8, a win is logged as level 7 and a loss, in `RecordLoss`, as level 8: only a
    // win has moved `wave` on.
    LogResult(player.wave - 1, kReportedWin);
    TopUpFragments(player);
}

void UIBalancePanel::RecordLoss() {
    LogResult(SavedPlayer().wave, kReportedLoss);
    GameMananger::Get().GameFail = true;
}

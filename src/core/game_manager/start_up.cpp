/*
 * Starts the game manager in two stages and then watches for a new day. OnCreate must come first,
 * as it sets the playerInfo pointer that OnFirstFrame and StartServices read through. OnFrame
 * compares the date with the one OnFirstFrame stored.
 */
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "platform/log.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"

namespace {

constexpr float kBaseIncome = 60;
constexpr int kDifficultyRow = 1;

}  // namespace

void GameMananger::OnCreate() {
    GetNode().KeepAcrossScenes();
    idleTips_ = GetNode().AddChild("IdleTips");
    idlePowers_ = GetNode().AddChild("IdlePowers");
    logging::SetEnabled(false);

    miss.resize(Data::MissionData().size());
    playerInfo = &SavedPlayer();
    _instance = this;
    ActiveAwared();
}

void GameMananger::OnFirstFrame() {
    UiMananger::Get().onStart();

    const OfflineData* income = Data::GetOfflineData(playerInfo->OfflineLevel);
    // At level 0 the table row is not touched, so it need not exist; higher levels need theirs.
    MinAddMoney = playerInfo->OfflineLevel == 0 ? kBaseIncome : income->Income;
    Thistime = wall_clock::UtcNow();
    today_ = wall_clock::Now().Date();
    FreshMission();
    InitDiff = Data::GetDiffData(kDifficultyRow)->Init;

    StartServices();
}

void GameMananger::OnFrame() {
    if (game_time::Frame() % 2 == 0) AddAwerad();
    // Any difference counts, so a clock set back to an earlier date also turns the day.
    if (const DateTime today = wall_clock::Now().Date(); today != today_) {
        today_ = today;
        TurnDay();
    }
}

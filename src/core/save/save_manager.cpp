#include "core/save/save_manager.h"

#include "core/game_manager/game_manager.h"
#include "core/long_lived.h"
#include "core/rules/daily_tasks.h"
#include "core/rules/saturating.h"
#include "core/save/new_player.h"
#include "core/save/repair.h"
#include "core/save/save_file.h"
#include "core/tables/constant.h"
#include "platform/storage/key_value_store.h"
#include "platform/time/wall_clock.h"

namespace {

constexpr int kLastTutorialLevel = 3;

}  // namespace

SaveManangr& SaveManangr::Get() {
    return LongLived(m_saveManangr, "SaveMananger");
}

void SaveManangr::OnCreate() {
    Load();
    save::Repair(m_playerInfo);
    BeginRun();
    loaded_ = true;
}

void SaveManangr::Load() {
    if (auto saved = IOhelper::GteData(Constant::SavePaht())) {
        m_playerInfo = std::move(*saved);
        return;
    }
    m_playerInfo = save::NewPlayer();
    IOhelper::SetData(Constant::SavePaht(), m_playerInfo);
    prefs::DeleteAll();
}

void SaveManangr::BeginRun() {
    ::PlayerInfo& player = m_playerInfo;
    player._ISPopStoreiftBag = false;
    if (!calendar::IsToday(player.DailyWin)) player.DailyWinWave = player.wave;
    if (player.wave > kLastTutorialLevel) player._iscloseNov = true;
    if (calendar::Read(player.Task_LastLoginDate).Date() < wall_clock::Now().Date()) tasks::ResetTasks(player);
    player.Task_LastLoginDate = calendar::NowText();
}

void SaveManangr::SetPlayerInfo() {
    // A start that failed on the file still quits, and must not put an empty record in its place.
    if (loaded_) IOhelper::SetData(Constant::SavePaht(), m_playerInfo);
}

void SaveManangr::SynchronizationBoxData() {
    GameMananger::Get().SynBoxData();
}

bool SaveManangr::GetIsInitializeRankData(int index) {
    if (!prefs::Has("Rank")) {
        prefs::SetInt("Rank", index);
    } else if (index != 0) {
        prefs::SetInt("Rnak", index);
    }
    return prefs::GetInt("Rnak") == 1;
}

void SaveManangr::StoreRunState() {
    m_playerInfo.DifGold = SaturateToInt(GameMananger::Get().awaredCount);
    SynchronizationBoxData();
}

void SaveManangr::OnApplicationPause(bool paused) {
    if (GameMananger* game = GameMananger::_instance) {
        if (paused) {
            StoreRunState();
            game->BackgroundTime = calendar::NowText();
        } else {
            game->LoadVideoAfterLongPause();
        }
    }
    SetPlayerInfo();
}

void SaveManangr::OnApplicationQuit() {
    if (const GameMananger* game = GameMananger::_instance) {
        StoreRunState();
        m_playerInfo.dateTime = calendar::NowText();
        m_playerInfo._Offlineearnings = game->Offlineearnings;
    }
    SetPlayerInfo();
}

/*
 * Redraws the growing award on each frame, and hands the number on show to the game manager when
 * the player claims it. The plain claim then asks for the payment and closes; the doubled one
 * leaves the payment to the ad, whose event closes the panel. Raising the level also goes through
 * an ad, and its callback updates the manager's rate together with the saved level. A plain claim
 * and a level-up each add to the count for the daily task.
 */
#include "rewards/earnings/online_award_panel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/button_face.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/particles/particle_system.h"

namespace {

float NextIncome() {
    // Clamped to the last row: level 99 looks up row 100, and level 100 looks it up again rather
    // than a row 101.
    return Data::GetOfflineData(std::min(SavedPlayer().OfflineLevel + 1, UIOffLinePanel::kTopLevel))->Income;
}

void CountForTask() {
    ++SavedPlayer().Task_TodayGetOnlineRewardCount;
    GameMananger::Get().ComputeMissison();
}

}  // namespace

void UIOffLinePanel::Info() {
    AddEeve();
    ShowLevel();
    const std::string minute = MyGame::GetStrLanguage(STR::Min);
    text_Money1->text = fmt::format("<color=#FFFF00 >{}</color>/{}", GameMananger::Get().MinAddMoney, minute);
    text_Money2->text = fmt::format("<color=#FFFF00 >{}</color>/<color=#FFFFFF>{}</color>", NextIncome(), minute);
}

void UIOffLinePanel::ShowLevel() {
    const int level = SavedPlayer().OfflineLevel;
    text_Level->text = fmt::format("Lv.{}", level);
    // Five pictures repeat over the levels: level 4 takes index 4, level 5 starts again at 0, and
    // level 7 takes 2.
    Image_Box->sprite = sprite_Box[level % sprite_Box.size()];
    btn_LevelUp->GetNode().Get<ButtonFace>()->SetGrey(level >= kTopLevel);
}

int UIOffLinePanel::Shown() {
    // Capped at half of INT_MAX so that the doubled text in OnFrame() still fits an int: 2 *
    // 1073741823 is 2147483646. Drawing and claiming both use this function, so they round alike.
    return static_cast<int>(std::min(std::lround(GameMananger::Get().GetSetAwared()), long{INT_MAX / 2}));
}

void UIOffLinePanel::OnFrame() {
    const int award = Shown();
    text_Money->text = std::to_string(award);
    text_DoubleMoney->text = std::to_string(2 * award);
}

void UIOffLinePanel::AddEeve() {
    btn_Get->onClick.Add(*this, [this] { Get(); });
    btn_Double->onClick.Add(*this, [this] { Double(); });
    btn_Close->onClick.Add(*this, [this] { ClosePanel(); });
    btn_LevelUp->onClick.Add(*this, [this] { LevelUp(); });
    EventManager::AddEvent(UIButtonEvent::GetOfflineReward, *this, &UIOffLinePanel::OffLineAddCallBack);
    EventManager::AddEvent(UIButtonEvent::OfflineLevelUp, *this, &UIOffLinePanel::LevelUpCallBack);
}

void UIOffLinePanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::GetOfflineReward);
    EventManager::Removemag(UIButtonEvent::OfflineLevelUp);
}

void UIOffLinePanel::ClosePanel() {
    PlayClik();
    Close();
}

void UIOffLinePanel::Get() {
    PlayClik();
    GameMananger::Get().ClaimOnlineAward(Shown());
    GameMananger::Get().GetAwared(1);
    CountForTask();
    Close();
}

void UIOffLinePanel::Double() {
    PlayClik();
    // The award grows on while the video plays: it pays twice what the panel showed at the tap.
    GameMananger::Get().ClaimOnlineAward(Shown());
    GameMananger::Get().ShowRewardAd(AdPlace::OnlineAwardDouble);
}

void UIOffLinePanel::LevelUp() {
    // At the top level a tap does nothing, in step with the grey button.
    if (SavedPlayer().OfflineLevel < kTopLevel) GameMananger::Get().ShowRewardAd(AdPlace::IncomeLevelUp);
}

void UIOffLinePanel::LevelUpCallBack() {
    // Read before the level goes up, as NextIncome() looks one past the saved level. From level 4
    // this is the income of level 5; the second text below, built after the increment, then shows
    // that of level 6.
    const float income = NextIncome();
    GameMananger::Get().MinAddMoney = income;
    ++SavedPlayer().OfflineLevel;

    const std::string minute = MyGame::GetStrLanguage(STR::Min);
    text_Money1->text = fmt::format("{}/{}", income, minute);
    text_Money2->text = fmt::format("{}/{}", NextIncome(), minute);
    ShowLevel();
    celebration->Play();
    CountForTask();
}

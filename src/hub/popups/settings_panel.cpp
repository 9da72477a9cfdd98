/*
 * Changes the sound switches and aim sensitivity, and can leave a running battle. Active stops
 * game time and ClosePanel restarts it, so each way of closing here ends in ClosePanel. The
 * switches write to the saved player at once. A dragged slider changes only realSen until Confirm
 * saves it and has the gun, if there is one, update its limit.
 */
#include "hub/popups/settings_panel.h"

#include "battle/hud/hud.h"
#include "battle/player/gun_controller.h"
#include "core/audio/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/resources/resources_pool.h"
#include "core/save/save_manager.h"
#include "platform/time/game_time.h"

namespace {

constexpr float kHighestSensitivity = 20;
// One step is 0.1 * 20 = 2 points of sensitivity.
constexpr float kSliderStep = 0.1f;
/// Keeps a slider that was stepped to 0.59999 from reading 11.
constexpr float kRounding = 0.001f;

}  // namespace

void UISettingPanel::OnCreate() {
    const auto bind = [this](Button& button, std::function<void()> action) {
        // Both listeners stay on the button, so each tap plays the click as well as running its
        // action.
        button.onClick.Add(*this, PlayClik);
        button.onClick.Add(*this, std::move(action));
    };
    bind(*btn_Close, [this] { Confirm(); });
    bind(*btn_Yes, [this] { Confirm(); });
    bind(*btn_Music, [this] { SwitchMusic(); });
    bind(*btn_Sound, [this] { SwitchSound(); });
    bind(*btn_Add, [this] { StepSpeed(kSliderStep); });
    bind(*btn_Reduce, [this] { StepSpeed(-kSliderStep); });
    bind(*btn_MainPage, [this] { AskForMainPage(); });

    GameMananger::Get().balanceMoney = 0;
    ShowSwitches();
    realSen = SavedPlayer().Sensitivity;
    text_Speed->text = std::to_string(realSen);
    slider_Speed->SetValue(realSen / kHighestSensitivity);
    // Added after the opening value is set, so that filling in the slider cannot mark the
    // sensitivity as changed.
    slider_Speed->onChanged.Add(*this, [this](float value) { ChangeSpeed(value); });
}

void UISettingPanel::Active() {
    UiBasic::Active();
    GameMananger::Get().IsSetting = true;
    game_time::SetScale(0);
}

void UISettingPanel::ShowSwitches() {
    image_Music->sprite = SavedPlayer().MusicOpen ? sprite_Close : sprite_Open;
    image_Sound->sprite = SavedPlayer().SoundOpen ? sprite_Close : sprite_Open;
}

void UISettingPanel::SwitchMusic() {
    // A reference into the saved player, so flipping it changes the setting itself, and
    // ShowSwitches then reads the new state.
    bool& on = SavedPlayer().MusicOpen;
    on = !on;
    AudioMananger& audio = AudioMananger::GetAudioMananger();
    on ? audio.BGMReplay() : audio.BGMPause();
    ShowSwitches();
}

void UISettingPanel::SwitchSound() {
    bool& on = SavedPlayer().SoundOpen;
    on = !on;
    AudioMananger& audio = AudioMananger::GetAudioMananger();
    on ? audio.UnMuteLoopSound() : audio.MuteLoopSound();
    ShowSwitches();
}

void UISettingPanel::ChangeSpeed(float value) {
    realSen = static_cast<int>(value * kHighestSensitivity + kRounding);
    text_Speed->text = std::to_string(realSen);
    NeedSaveSen = true;
}

void UISettingPanel::StepSpeed(float step) {
    // Moving the slider is what updates realSen, through ChangeSpeed, so the value is stored only
    // after this.
    slider_Speed->SetValue(slider_Speed->Value() + step);
    SavedPlayer().Sensitivity = realSen;
}

void UISettingPanel::SaveSen() {
    // Reads and clears the mark in one go, so an untouched slider saves nothing and a change is
    // passed on once.
    if (!std::exchange(NeedSaveSen, false)) return;
    SavedPlayer().Sensitivity = realSen;
    if (PlayerCon::_instance) PlayerCon::_instance->SetLimit();
}

void UISettingPanel::Confirm() {
    SaveSen();
    ClosePanel();
}

void UISettingPanel::ClosePanel() {
    GameMananger& game = GameMananger::Get();
    game.IsSetting = false;
    game.NeedToShowThanks = false;
    game.balanceMoney = 0;
    game_time::SetScale(1);
    Close();
}

void UISettingPanel::AskForMainPage() {
    if (UICon::instance && GameMananger::Get().GetGameType() == ClassEnum::GameType::Hero) {
        // The settings are only hidden, not closed: game time stays stopped and IsSetting stays
        // set until CutMainPanel, run as the callback, reaches ClosePanel.
        GetNode().SetActive(false);
        UICon::instance->OpenHeroExitHitPanel([this] { CutMainPanel(); });
    } else {
        CutMainPanel();
    }
}

void UISettingPanel::CutMainPanel() {
    GameMananger& game = GameMananger::Get();
    // A level that has just ended goes on to its result, and is not paid for.
    const bool leavesLevel = UiMananger::Get().SetCurretnType() == ClassEnum::UIType::UICon && !game.HasLevelEnded();
    // Only leaving an unfinished battle shows the ad, takes stamina and cuts the level. Opened
    // elsewhere, or after the level has ended, the button just closes the settings.
    if (leavesLevel) {
        game.IsGameOverExit = false;
        ResourcesPool::Get().SetBulletParent();
        game.ShowIntersAd();
        game.ReduceTiLi();
        game.Cut();
    }
    ClosePanel();
}

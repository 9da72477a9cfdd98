#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Music, sound and aim speed, and the way out of a battle. The game is paused while it is open.
class UISettingPanel : public UiBasic {
public:
    void Active() override;

    Ref<Button> btn_Close, btn_Music, btn_Sound, btn_MainPage, btn_Yes, btn_Add, btn_Reduce;
    Ref<Image> image_Music, image_Sound;
    Ref<Slider> slider_Speed;
    Ref<Text> text_Speed;
    /// Named for what a tap would do: `sprite_Close` is shown while a feature is on.
    const Sprite *sprite_Open = nullptr, *sprite_Close = nullptr;

private:
    void OnCreate() override;

    void ShowSwitches();
    void SwitchMusic();
    void SwitchSound();

    void ChangeSpeed(float value);
    void StepSpeed(float step);
    void SaveSen();

    void Confirm();
    void ClosePanel();
    void AskForMainPage();
    void CutMainPanel();

    int realSen = 0;           ///< The sensitivity shown.
    bool NeedSaveSen = false;  ///< The gun has yet to learn of it.
};

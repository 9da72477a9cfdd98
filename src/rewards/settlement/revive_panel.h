#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Offers a fallen player, for ten seconds of the paused game, to get up again for a video. It is answered exactly
/// once, by the bus event `Isresurgence`.
class UiResurgencePanel : public UiBasic {
public:
    static constexpr int _Countdown_count = 10;

    void AddEeve() override;
    void WaitInfo() override;

    /// Asks for the video. One that ends without its reward counts as a refusal.
    void Resurgence();

    Ref<Image> _Slider;
    Ref<Button> _Resurgence_Buttn, _GiveUp_Buttn;
    Ref<Text> _Resurgence_ButtonText, _GiveUp_Text, _Countdown_Text, _des;

private:
    void OnFirstFrame() override;
    void ShowTimeLeft(float seconds);
    void EndOffer();
    void Refuse();

    Tween _dieTween, _giveupTween;
    Tween refusalAfterVideo_;
};

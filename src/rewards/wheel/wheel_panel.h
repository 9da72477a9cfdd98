#pragma once

#include <array>

#include "core/panels/button_face.h"
#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"
#include "rewards/wheel/wheel_rules.h"

class ParticleSystem;

/// The prize wheel: offers the day's spins, turns, and pays the slot that it stops on.
class UIPrizePanel : public UiBasic {
public:
    void Info() override;
    void InfoComponent() override;
    void AddEeve() override;
    void RemoveEeve() override;

    /// The free spin, or else a video for one.
    void AdPrize();
    /// Starts a spin if one is left and none is running. `NeedMoney` marks one that no video was watched for.
    void PrizeCallBack(bool NeedMoney);
    void MoneyPrize();
    /// Not while the wheel turns.
    void ClosePanel();

    /// Turns clockwise under the pointer. Child k is slot k, which lies k times 60 degrees anticlockwise from the top.
    Ref<Node> Pan;
    std::array<Ref<Text>, wheel::kSlotCount> amounts;
    Ref<Node> _itenobj, _gunfire_obj;  ///< The gift slot's pictures, after and before its gun effect is won.
    Ref<Button> btn_Close, btn_AdVideo, _free_button, btn_Money;
    Ref<ButtonFace> freeFace, videoFace;
    Ref<Text> text_Money;
    Ref<Text> _Countdes, _firzecount_text;
    Ref<Text> _timeDes, _firzeTime_text;
    Ref<Node> clock;  ///< Holds the two above.
    Ref<ParticleSystem> celebration;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ComputeTime();
    void UiInfo();
    void ShowSpins();
    void OnPress(Button& button, void (UIPrizePanel::*action)());

    bool CanSpin() const;
    void RotatePanel(bool paid);
    /// Everything that the spin brings goes into the save as it starts; the wheel then only shows it.
    void GrantPrize();
    Routine Turn(float stopAngle);
    void GetReward();
    void ShowGunEffect();

    bool Canfree = false;  ///< Today's free spin is still to be had.
    bool IsRotating = false;
    int ran = 0;            ///< The slot that was drawn.
    bool giftWon_ = false;  ///< The spin under way won the gift slot's gun effect.
};

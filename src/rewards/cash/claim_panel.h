#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Pays the cash reward that is waiting, or invites the player to earn one in a level. The first claim is free and
/// ends with a hand pointing at the cash-out screen; every later one takes a video.
class UiGetCashPanel : public UiBasic {
public:
    void Active() override;
    /// A reward that was not claimed is lost.
    void Close() override;
    void RemoveEeve() override;

    void OnCloseClick() { Close(); }
    void OnStartGameClick();
    void OnSaveMoneyClick();
    void OnSaveMoneyAdCallback();

    Ref<Text> text_reawrdCashNum, text_currentCashNum, text_remainingNum;
    Ref<Node> go_getCashAll, go_startGameAll;  ///< With a reward waiting, and without.
    Ref<Node> go_excludeGuide;                 ///< Hidden during the guide. It holds the claim button.
    Ref<Node> go_adicon, rect_saveMoneyText;   ///< On the claim button.
    Ref<Button> btn_close, btn_startGame, btn_saveMoney;
    Ref<Node> rect_lightA, rect_lightB, rect_lightC;

    Ref<Image> img_guidemask;
    Ref<Image> img_target;  ///< Leads to the cash-out screen.
    Ref<Node> rect_guideHand;

private:
    void OnCreate() override;

    void OfferReward();
    void ShowBalance(int cash);
    Routine ShowCloseButtonLater();
    void PointAtCashout();
    void OpenCashout();

    int rewardCashNum = 0;
    /// The first claim has been paid in this opening, and the hand points at the cash-out screen.
    bool guiding_ = false;
};

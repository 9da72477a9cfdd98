#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Sells a point of stamina for diamonds or a video.
class UIAddTiLiPanel : public UiBasic {
public:
    static constexpr int kDiamondPrice = 10;

    void Info() override;

    Ref<Button> btn_Close, btn_RewardAd, btn_Diamond;

private:
    void OnCreate() override { Info(); }
    void Buy();
};

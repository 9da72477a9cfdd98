#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Asks whether the player likes the game, thanks a yes with gold, and then leads to the store's rating page.
class UIThanksPanel : public UiBasic {
public:
    static constexpr int kGift = 2000;

    Ref<Node> Panel1, Panel2;  ///< The question, and the thanks.
    Ref<Button> btn_Close, btn_Later, btn_Yes, btn_Mark;

private:
    void OnCreate() override;
    void Dismiss();
    void Thank();
};

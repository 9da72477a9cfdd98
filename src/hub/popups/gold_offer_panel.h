#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Offers gold for a video to a player who is short of it. Each video watched raises the next offer.
class UIGetGoldPanel : public UiBasic {
public:
    void AddEeve() override;
    void RemoveEeve() override;
    void WaitInfo() override;

    Ref<Button> _bg_CloseBut, _close, _getbutton;
    Ref<Text> _goldcount_text;
    Ref<Node> _buttonInfo_con;  ///< Slides in once the panel is up.

private:
    void OnCreate() override { AddEeve(); }
    void OnEnable() override;
    void GetGold();
};

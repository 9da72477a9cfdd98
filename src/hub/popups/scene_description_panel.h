#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// The briefing of a level with an objective. The level waits while it is showing.
class UISceneDesPanel : public UiBasic {
public:
    void Close() override;
    void AddEeve() override;

    Ref<Image> _icon;
    Ref<Text> _t1, _t3;  ///< The situation, and what to do about it.
    Ref<Button> _buttonGet, _close;
    const Sprite *_caibao = nullptr, *_zhiliao = nullptr;  ///< The bomb and the wounded soldier.

private:
    void OnCreate() override;
};

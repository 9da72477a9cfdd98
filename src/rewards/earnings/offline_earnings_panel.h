#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Pays the gold that was earned while the game was closed, twice over for a video. Closing it collects too.
class OfflineEarningsPanel : public UiBasic {
public:
    void AddEeve() override;
    void RemoveEeve() override;

    Ref<Text> _goldCount_text;
    Ref<Button> _get_button, _double_button, _close_button;

private:
    void OnFirstFrame() override;
    void Collect();
    void DoubleGet() { Pay(2); }
    void Pay(int times);

    int count = 0;
};

#pragma once

#include <vector>

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Shows a new player round the talents and leads to the equipment screen. Its pages are its children.
class UITutorialPanel : public UiBasic {
public:
    void Info() override;
    void AddEeve() override;

    Ref<Button> btn_Step1, btn_Step2, btn_Step3, btn_Step4;

private:
    void OnCreate() override { Info(); }
    /// Turns from the page before to page `i`, or after the last to the equipment tab.
    void OpenStep(int i);

    std::vector<Ref<Node>> StepPanelList;
};

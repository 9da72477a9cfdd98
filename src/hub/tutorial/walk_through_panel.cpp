/*
 * Leads through the tutorial's pages, each button turning to the next one. The last button also
 * opens the equipment, marks the tutorial in the save and closes the panel.
 */
#include "hub/tutorial/walk_through_panel.h"

#include "core/events/event_manager.h"
#include "core/save/save_manager.h"
#include "hub/tutorial/guide_report.h"

void UITutorialPanel::Info() {
    for (Node& page : GetNode().Children()) StepPanelList.emplace_back(page);
    AddEeve();
    StepPanelList.at(1)->SetActive(true);
}

void UITutorialPanel::AddEeve() {
    btn_Step1->onClick.Add(*this, [this] { OpenStep(1); });
    btn_Step2->onClick.Add(*this, [this] {
        OpenStep(2);
        EventManager::Broadcast(UIButtonEvent::OutOpenTalent);
        ReportGuideStep("7", "点开装备引导");
    });
    btn_Step3->onClick.Add(*this, [this] {
        OpenStep(3);
        ReportGuideStep("8", "天赋升级引导");
    });
    btn_Step4->onClick.Add(*this, [this] {
        OpenStep(4);
        EventManager::Broadcast(UIButtonEvent::OutOpenEquip);
        SavedPlayer().FirstFailTutorail = true;
        Close();
        ReportGuideStep("9", "点开装备引导");
    });
}

// Steps count from 1, the list from 0, so `i` is also the index of the next page. With four pages,
// step 4 hides index 3 and finds no index 4.
void UITutorialPanel::OpenStep(int i) {
    StepPanelList.at(i - 1)->SetActive(false);
    if (i < std::ssize(StepPanelList)) {
        StepPanelList[i]->SetActive(true);
    } else {
        EventManager::Broadcast(UIButtonEvent::CutTooggle);
    }
}

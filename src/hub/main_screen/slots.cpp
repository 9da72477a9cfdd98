/*
 * Keeps the row of timed boxes in step with the save. RestoreBoxSlots collects the slot objects
 * and refills them from boxDatas, ShowBox puts a newly won box into the first free slot, and
 * CutBox tracks which slot is selected.
 */
#include <algorithm>

#include "core/game_manager/game_manager.h"
#include "core/rules/daily_tasks.h"
#include "core/save/save_manager.h"
#include "hub/main_screen/main_panel.h"
#include "platform/log.h"
#include "rewards/ad_slots/ad_slots.h"
#include "rewards/boxes/timed_box.h"

void UiMainPanel::RestoreBoxSlots() {
    for (Node& node : boxTran->Children()) {
        BoxObj* slot = node.Get<BoxObj>();
        slot->Info(*this);
        boxObjs.emplace_back(slot);
    }
    GameMananger::Get().boxobjs.assign(boxObjs.begin(), boxObjs.end());

    for (const ClassEnum::Box& box : SavedPlayer().boxDatas) {
        // Id 0 marks an empty entry. Saved indexes start at 1, so index 3 belongs to boxObjs[2];
        // at() throws if an index lies outside the row.
        if (box.Id != 0) boxObjs.at(box.index - 1)->Inatance(box.Id, box.Min, box.index, box.SecondsTime, box.nowTime);
    }
    int& waiting = GameMananger::Get().boxID;
    // A box already waiting is kept; the tasks are asked for an owed one just when there is none.
    if (waiting == 0) waiting = tasks::OwedBox(SavedPlayer());
}

void UiMainPanel::ShowBox() {
    // Takes the id and resets it to 0, so the same box cannot be placed twice.
    const int id = std::exchange(GameMananger::Get().boxID, 0);
    if (id == 0) return logging::Error("宝箱等级错误");
    const auto empty = std::ranges::find_if(boxObjs, [](const BoxObj* slot) { return slot->ID == 0; });
    if (empty == boxObjs.end()) return logging::Info("宝箱已满");

    // Converts the position to the saved one-based number: if the third slot is free, number is 3
    // and the entry goes to boxDatas[2].
    const int number = static_cast<int>(empty - boxObjs.begin()) + 1;
    const float minutes = BoxObj::GetOpenTime(id);
    SavedPlayer().boxDatas.at(number - 1) = {.Id = id, .Min = minutes, .index = number};
    tasks::BoxArrived(SavedPlayer());
    (*empty)->Inatance(id, minutes, number, 0);
}

void UiMainPanel::CutBox(BoxObj* slot) {
    // The old slot is released before the new one is selected, so tapping the selected slot again
    // leaves it selected.
    if (selectedBox_) selectedBox_->CutBox(false);
    if (slot) slot->CutBox(true);
    selectedBox_ = slot;
}

void UiMainPanel::ActivateRootMananger() {
    videoSlots->GetInChildren<MainBoxMananger>()->MStart();
}

/*
 * Builds a row for each entry of the mission table. A row holds no progress of its own but asks
 * for it through a callback at each refresh. Its button calls back into the panel, which pays,
 * sets the flag in the save and redraws the big prize, after which the row refreshes itself.
 * Table, saved flags and rows share one index, so their order must agree. The big prize is counted
 * from the same flags.
 */
#include "rewards/daily/task_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/rules/daily_tasks.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/particles/particle_system.h"

namespace {

void ShowProgress(Text& label, Image& bar, int count, int target) {
    label.text = fmt::format("{}/{}", count, target);
    // A count of 3 out of 4 fills 0.75, and 5 out of 4 fills 1 while the label still reads 5/4.
    // Comparing first also keeps a target of zero out of the division when the count is zero or
    // more.
    bar.fillAmount = count >= target ? 1 : static_cast<float>(count) / static_cast<float>(target);
}

}  // namespace

void UiTaskItem::Init(const Sprite* rewardIcon, int rewardNum, int targetNum, std::string taskDes,
                      std::function<void()> btnEvent, std::function<TaskProgress()> readProgress) {
    img_rewardIcon->sprite = rewardIcon;
    text_rewardNum->text = std::to_string(rewardNum);
    text_taskDes->text = std::move(taskDes);
    taskTargetNum = targetNum;
    updateEvent = std::move(readProgress);

    // Drops the handler of an earlier Init(), so that one tap runs one claim.
    btn_get->onClick.Clear();
    btn_get->onClick.Add(*this, [this, claim = std::move(btnEvent)] {
        claim();
        // Reads back the flag that the claim has just set, which hides the button and shows the
        // mark.
        UpdateTaskProgress();
    });
    UpdateTaskProgress();
}

void UiTaskItem::UpdateTaskProgress() {
    const auto [count, claimed] = updateEvent();
    ShowProgress(*text_taskProgress, *img_taskProgress, count, taskTargetNum);
    text_get->text = UITaskPanel::GetTaskGetOrNotStr(claimed);
    btn_get->GetNode().SetActive(!claimed && count >= taskTargetNum);
    claimedMark->SetActive(claimed);
}

int UITaskPanel::GetTaskCurrentNum(std::string_view taskTitleStr) {
    return tasks::CountToday(SavedPlayer(), taskTitleStr);
}

std::string UITaskPanel::GetTaskGetOrNotStr(bool hasGet) {
    return MyGame::GetStrLanguage(hasGet ? STR::CHECKED : STR::Receive);
}

void UITaskPanel::OnCreate() {
    const std::size_t taskCount = Data::MissionData().size();
    // Each row reads its flag through `at()` as soon as AddRow() initialises it, so the list must
    // have the table's length before the loop. Flags added here start as false.
    SavedPlayer().Task_TodayTaskGetState.resize(taskCount);
    for (std::size_t task = 0; task < taskCount; ++task) AddRow(task);

    btn_close->onClick.Add(*this, [this] { Close(); });
    btn_bigprizeGet->onClick.Add(*this, [this] { OnBigPrizeGet(); });
    text_title->text = MyGame::GetStrLanguage(STR::TASK);
    text_bigprizeNotice->text = MyGame::GetStrLanguage(STR::Hiti);
    // Midnight starts the tasks afresh under a panel that is open, or kept for the next time.
    EventManager::AddEvent(UIButtonEvent::DayTurned, *this, [this] { ShowTasks(); });
}

void UITaskPanel::AddRow(std::size_t task) {
    const MissionData& row = Data::MissionData()[task];
    Node& node = task == 0 ? *go_singleTaskItem : go_singleTaskItem->Parent()->Instantiate(go_singleTaskItem->Source());
    node.name = row.Title;

    const auto claim = [this, task] { Claim(task); };
    // Looks the flag up in the save at each call instead of capturing it, so a claim or a fresh
    // day shows at the next refresh.
    const auto progress = [task, title = row.Title] {
        return TaskProgress{GetTaskCurrentNum(title), SavedPlayer().Task_TodayTaskGetState.at(task)};
    };
    UiTaskItem& item = *node.Get<UiTaskItem>();
    item.Init(row.AwardType == "Gold" ? sp_gold : sp_diamond, row.AwardNum, row.Target,
              MyGame::IsChinese() ? row.Chinese : row.English, claim, progress);
    list_allTaskItem.push_back(item);
}

void UITaskPanel::Active() {
    UiBasic::Active();
    ShowTasks();
}

void UITaskPanel::ShowTasks() {
    for (UiTaskItem* item : list_allTaskItem) item->UpdateTaskProgress();
    ShowBigPrize();
}

void UITaskPanel::Claim(std::size_t task) {
    std::vector<bool>& claimed = SavedPlayer().Task_TodayTaskGetState;
    // A reward already taken is not paid again, whatever the button shows.
    if (claimed.at(task)) return;

    GameMananger& game = GameMananger::Get();
    const MissionData& row = Data::MissionData()[task];
    if (row.AwardType == "Gold") game.AddGold(row.AwardNum);
    if (row.AwardType == "Diamonds") game.AddDiamond(row.AwardNum);
    // Must be set before ShowBigPrize(), which counts these flags: the last claim of the day is
    // the one that brings the big prize's button out.
    claimed[task] = true;
    game.ComputeMissison();
    ShowBigPrize();
}

void UITaskPanel::ShowBigPrize() {
    const PlayerInfo& player = SavedPlayer();
    // With 3 of 5 rewards claimed the label reads 3/5 and the bar fills to 0.6. Claimed rewards
    // count here, not tasks that are merely finished.
    const auto claimed = static_cast<int>(std::ranges::count(player.Task_TodayTaskGetState, true));
    const auto taskCount = static_cast<int>(list_allTaskItem.size());
    ShowProgress(*text_bigprizeProgress, *img_bigprizeProgress, claimed, taskCount);
    text_bigprizeGet->text = GetTaskGetOrNotStr(player.Task_BigPrizeGetState);
    bigPrizeFace->SetGrey(player.Task_BigPrizeGetState);
    // The button stays after the prize is taken, with a grey face and another label.
    // OnBigPrizeGet() turns further taps away.
    btn_bigprizeGet->GetNode().SetActive(claimed >= taskCount);
}

void UITaskPanel::OnBigPrizeGet() {
    // Tests and sets the flag in one step, so a second tap returns before another box is
    // announced.
    if (std::exchange(SavedPlayer().Task_BigPrizeGetState, true)) return;

    SavedPlayer().IsTaskBoxReveived = false;
    GameMananger& game = GameMananger::Get();
    game.ComputeMissison();
    // Set before the broadcast, so that a handler of OpenBox finds the big prize's box already
    // chosen.
    game.boxID = kBigPrizeBox;
    EventManager::Broadcast(UIButtonEvent::OpenBox);
    celebration->Play();
    ShowBigPrize();
}

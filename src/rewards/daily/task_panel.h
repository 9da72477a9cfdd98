#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/panels/button_face.h"
#include "core/panels/ui_basic.h"
#include "core/rules/daily_tasks.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// How one task stands today.
struct TaskProgress {
    int count = 0;
    bool claimed = false;
};

/// One row of the task list.
class UiTaskItem : public Component {
public:
    /// `btnEvent` claims the reward, and `readProgress` is asked at every refresh.
    void Init(const Sprite* rewardIcon, int rewardNum, int targetNum, std::string taskDes,
              std::function<void()> btnEvent, std::function<TaskProgress()> readProgress);
    void UpdateTaskProgress();

    Ref<Image> img_rewardIcon, img_taskProgress;
    Ref<Text> text_rewardNum, text_taskDes, text_taskProgress, text_get;
    Ref<Button> btn_get;
    Ref<Node> claimedMark;

private:
    int taskTargetNum = 0;
    std::function<TaskProgress()> updateEvent;
};

/// Lists the day's tasks and pays each once. Claiming them all earns the big prize: the next box is a better one.
class UITaskPanel : public UiBasic {
public:
    static constexpr int kBigPrizeBox = tasks::kBigPrizeBox;

    static int GetTaskCurrentNum(std::string_view taskTitleStr);
    static std::string GetTaskGetOrNotStr(bool hasGet);

    void Active() override;
    void OnBigPrizeGet();

    Ref<Button> btn_close, btn_bigprizeGet;
    Ref<ButtonFace> bigPrizeFace;
    Ref<Text> text_title, text_bigprizeGet, text_bigprizeNotice, text_bigprizeProgress;
    Ref<Image> img_bigprizeProgress;
    Ref<Node> go_singleTaskItem;  ///< The first row, of which the others are copies. Each is named by its task's title.
    const Sprite *sp_gold = nullptr, *sp_diamond = nullptr;
    Ref<ParticleSystem> celebration;

private:
    void OnCreate() override;
    void AddRow(std::size_t task);
    void Claim(std::size_t task);
    void ShowBigPrize();
    void ShowTasks();

    std::vector<Ref<UiTaskItem>> list_allTaskItem;
};

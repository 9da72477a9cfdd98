/*
 * Shows, hides and takes leave of a panel. Active puts it on its canvas in front of the others,
 * Close hides it and then runs the actions queued for that closing, and OnDestroy takes it off the
 * manager's list.
 */
#include "core/panels/ui_basic.h"

#include "core/audio/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"

namespace {

constexpr float kPopInSeconds = 0.1f;

bool PopsIn(ClassEnum::UIType kind) {
    using enum ClassEnum::UIType;
    return kind != UIMoneyPanel && kind != UIEquipPanel && kind != UITutorialPanel;
}

}  // namespace

void UiBasic::SetPrameter(ClassEnum::UIType kind, Node& canvas) {
    UIType = kind;
    can = canvas;
}

void UiBasic::Active() {
    Node& node = GetNode();
    if (can) node.SetParent(*can, Keep::LocalPose);
    if (PopsIn(UIType)) {
        node.SetLocalScale(0);
        // A panel reopened during its pop-in would otherwise have two tweens working on its scale.
        popIn_.Kill();
        popIn_ = tween::Scale(node, 1, kPopInSeconds).SetEase(Ease::OutBack).SetUnscaled();
        popIn_.OnComplete([this] { WaitInfo(); });
    }
    node.SetActive(true);
    node.MoveToFront();
}

void UiBasic::Close() {
    GetNode().SetActive(false);
    // Cleared before the actions run, so that one which opens the next panel leaves the flag set.
    GameMananger::Get()._IsStopGameActivity = false;
    InsertEventClose();
}

void UiBasic::SetcloseInserEvent(const Tracked& owner, std::function<void()> action) {
    closeInserEvent.Add(owner, std::move(action));
}

void UiBasic::InsertEventClose() {
    // Taken out first, so that an action which closes this panel again does not run twice.
    std::exchange(closeInserEvent, {}).Emit();
    closeInserEvent.Clear();
}

void UiBasic::PlayClik() {
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Clik);
}

void UiBasic::OnDestroy() {
    UiMananger& panels = UiMananger::Get();
    // A second panel of the kind, which AddPanel did not enter, must not remove the first one's
    // entry.
    if (panels.GetUibasic(UIType) == this) panels.RemovePanel(UIType);
    RemoveEeve();
}

/*
 * Shows queued pop-ups through one coroutine, ShowInTurn, which Join starts when the queue is idle
 * and which ends once nothing waits. It takes the front entry out, opens it, and sleeps until that
 * one has left the screen or the next may open beside it.
 */
#include "core/panels/pop_up_queue.h"

#include <algorithm>
#include <utility>

#include "core/panels/ui_manager.h"
#include "platform/time/game_time.h"

void PopUpQueue::Join(Turn turn) {
    // Read before the push, because the new entry alone would make Busy true.
    const bool idle = !Busy();
    // Joined at second 10 with a delay of 2, a pop-up opens at 12 or later, depending on those
    // before it.
    const double opensAt = game_time::Now() + turn.delay;
    waiting_.push_back({std::move(turn), opensAt});
    if (idle) Start(ShowInTurn());
}

void PopUpQueue::JoinPanel(ClassEnum::UIType kind, float delay, std::function<void(UiBasic&)> fill) {
    Join({.open =
              [kind, fill = std::move(fill)] {
                  UiMananger::Get().OpenUi(kind);
                  UiBasic* panel = UiMananger::Get().GetUibasic(kind);
                  if (panel && fill) fill(*panel);
              },
          .onScreen = [kind] { return IsShown(kind); },
          .delay = delay});
}

bool PopUpQueue::IsShown(ClassEnum::UIType kind) {
    const UiBasic* panel = UiMananger::Get().GetUibasic(kind);
    return panel && panel->GetNode().Active();
}

Routine PopUpQueue::ShowInTurn() {
    while (!waiting_.empty()) {
        const double opensAt = waiting_.front().opensAt;
        if (game_time::Now() < opensAt) co_await Until([opensAt] { return game_time::Now() >= opensAt; });
        // Pop-ups let past may outlast the one they passed.
        if (PassedOnScreen()) co_await Until([this] { return !PassedOnScreen(); });
        passed_.clear();

        Turn turn = std::move(waiting_.front().turn);
        waiting_.pop_front();
        // Set before `open` runs, so that a Join made inside it finds the queue busy and starts no
        // second routine.
        showing_ = true;
        turn.open();
        while (turn.onScreen && turn.onScreen()) {
            co_await Until([this, &turn] { return !turn.onScreen() || NextMayPass(); });
            if (NextMayPass()) OpenPassing();
        }
        showing_ = false;
    }
}

bool PopUpQueue::NextMayPass() const {
    if (waiting_.empty()) return false;
    // Looks at the front entry alone, so a later one cannot overtake it.
    const Waiting& next = waiting_.front();
    return next.turn.mayPass && game_time::Now() >= next.opensAt && next.turn.mayPass();
}

void PopUpQueue::OpenPassing() {
    Turn turn = std::move(waiting_.front().turn);
    waiting_.pop_front();
    turn.open();
    if (turn.onScreen) passed_.push_back(std::move(turn.onScreen));
}

bool PopUpQueue::PassedOnScreen() const {
    return std::ranges::any_of(passed_, [](const std::function<bool()>& onScreen) { return onScreen(); });
}

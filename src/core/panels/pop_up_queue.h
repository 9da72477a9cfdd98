#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/tables/class_enum.h"
#include "platform/scene/node.h"

class UiBasic;

/// Pop-ups that the player must read or tap, shown one at a time in the order they joined: each waits until the one
/// before it has left the screen, so none is drawn over another. A pop-up whose rule does not fire does not join.
///
///     queue.JoinPanel(UIType::UIThanksPanel);
///     queue.Join({.open = [this] { SlideBanner(); }, .onScreen = [this] { return banner->Active(); }});
class PopUpQueue : public Component {
public:
    struct Turn {
        /// Shows the pop-up. It may find that there is nothing to show after all.
        std::function<void()> open;
        /// The next one waits while this holds. None: as soon as `open` has run.
        std::function<bool()> onScreen;
        /// Game seconds after joining before it may open, also when its turn comes earlier.
        float delay = 0;
        /// While this holds it need not wait for the one on screen: it opens beside that one, and those after it wait
        /// for both. For a pop-up that asks nothing of the player, when what is on screen waits on him.
        std::function<bool()> mayPass;
    };

    /// Opens it at once when nothing is on screen or waiting and it has no delay.
    void Join(Turn turn);
    /// A panel of the panel manager, which is on screen for as long as it is shown. `fill` runs on it once it is open.
    void JoinPanel(ClassEnum::UIType kind, float delay = 0, std::function<void(UiBasic&)> fill = {});

    /// A pop-up of the queue is on screen, or one is waiting.
    bool Busy() const { return showing_ || !waiting_.empty() || PassedOnScreen(); }

    static bool IsShown(ClassEnum::UIType kind);

private:
    struct Waiting {
        Turn turn;
        double opensAt;
    };

    Routine ShowInTurn();
    bool NextMayPass() const;
    void OpenPassing();
    bool PassedOnScreen() const;

    std::deque<Waiting> waiting_;
    bool showing_ = false;
    /// What tells whether each pop-up that was let past is still on screen.
    std::vector<std::function<bool()>> passed_;
};

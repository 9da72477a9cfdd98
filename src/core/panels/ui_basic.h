#pragma once

#include <functional>

#include "core/tables/class_enum.h"
#include "platform/scene/node.h"
#include "platform/scene/signal.h"
#include "platform/tween/tween.h"

/// The base of every screen and pop-up. A panel is made when its kind is first opened, and only hidden when it closes.
class UiBasic : public Component {
public:
    void SetPrameter(ClassEnum::UIType kind, Node& canvas);

    /// Shows the panel above the others, with a pop-in that also plays while the game is paused. Runs at every opening.
    virtual void Active();
    /// Hides the panel, clears the game manager's panel-open flag and runs the after-close actions.
    virtual void Close();

    // For a panel's own start-up to call: fill the view, find its parts, add its listeners.
    virtual void Info() {}
    virtual void InfoComponent() {}
    virtual void AddEeve() {}
    /// Runs when the panel is destroyed.
    virtual void RemoveEeve() {}
    /// Runs when the pop-in has ended. The money, equipment and tutorial panels have none.
    virtual void WaitInfo() {}

    /// Adds an action for the next `Close` to run once, which is how pop-ups are chained. It is dropped if `owner`
    /// goes.
    void SetcloseInserEvent(const Tracked& owner, std::function<void()> action);
    bool GetcloseInserEvent() const { return !closeInserEvent.Empty(); }
    void InsertEventClose();

    static void PlayClik();

    /// Set by the manager, or by the scene for a panel that is placed in one.
    ClassEnum::UIType UIType{};
    Ref<Node> can;

protected:
    /// An override must call this one.
    void OnDestroy() override;

private:
    Tween popIn_;
    Signal<> closeInserEvent;
};

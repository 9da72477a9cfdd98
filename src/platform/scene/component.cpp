/*
 * Runs a component's lifecycle hooks from its flags. `Synchronise` and `Finish` change a flag
 * before calling its hook, so a hook that leads back here does not run twice.
 */
#include "platform/scene/component.h"

#include "platform/scene/node.h"
#include "platform/scene/world.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Synchronise();
}

void Component::Remove() {
    World::Get().RemoveLater(*this);
}

void Component::Synchronise() {
    if (finished_) return;
    if (node_->Active() && !created_) {
        created_ = true;
        OnCreate();
    }
    // Worked out after `OnCreate`, which may itself have disabled the component or hidden the
    // node.
    const bool shouldRun = enabled_ && node_->Active();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        World::Get().NoteHierarchyChange();
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Finish() {
    if (std::exchange(finished_, true)) return;
    StopAllRoutines();
    if (std::exchange(running_, false)) OnDisable();
    if (created_) OnDestroy();
}

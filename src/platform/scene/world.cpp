/*
 * Keeps two trees, the persistent nodes and the current scene, and runs component hooks from flat
 * lists gathered from both. A change in the hierarchy only marks the lists stale; they are
 * gathered again before the next round of hooks. Entries are checked again just before each call,
 * because an earlier hook may have stopped or destroyed a later component. Destruction is queued
 * and carried out by FreeDestroyed, except in a scene change or at the end of the world, where the
 * trees are emptied at once.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <cassert>

#include "platform/time/game_time.h"

namespace {

World* current = nullptr;

}  // namespace

World::World() : scene_(std::make_unique<Node>("")) {
    assert(!current);
    current = this;
    persistent_.UpdateActivity();
    scene_->UpdateActivity();
}

// The scene goes first, so its last hooks still find the persistent nodes. `current` is cleared
// last because those hooks may need Get().
World::~World() {
    FreeChildren(*scene_);
    FreeChildren(persistent_);
    current = nullptr;
}

World& World::Get() {
    assert(current && "nodes need an Application");
    return *current;
}

// The new root is in place before Build fills it, so SceneRoot() already returns it during the
// build. Activity is updated once, when the tree is complete.
void World::ReplaceScene(const Template& scene) {
    FreeChildren(*scene_);
    scene_ = std::make_unique<Node>(scene.Name());
    scene.Build(*scene_);
    scene_->UpdateActivity();
}

void World::RunFirstFrameHooks() {
    // A first-frame hook may bring more components to life, and those must not miss theirs.
    for (RefreshLists(); !unstarted_.empty(); RefreshLists()) {
        for (Component* component : unstarted_) {
            // `started_` is set before the call, so the hook runs once even if the component is
            // listed again.
            if (component && component->running_ && !std::exchange(component->started_, true)) {
                component->OnFirstFrame();
            }
        }
        // RefreshLists leaves the lists alone when nothing is stale, so without this the loop
        // would not end.
        unstarted_.clear();
    }
}

void World::RunPhysicsHooks() {
    RunFirstFrameHooks();
    RunHook(stepped_, Component::kPhysicsHook, &Component::OnPhysicsStep);
}

void World::RunFrameHooks() {
    RunFirstFrameHooks();
    RunHook(framed_, Component::kFrameHook, &Component::OnFrame);
}

// Components listed here as unstarted keep waiting for the next RunFirstFrameHooks.
void World::RunAnimateHooks() {
    RefreshLists();
    RunHook(animated_, Component::kAnimateHook, &Component::OnAnimate);
}

// Two full passes: all focus calls come before the first pause call, on pausing and on resuming
// alike.
void World::NotifyPause(bool paused) {
    Notify([&](Component& component) { component.OnApplicationFocus(!paused); });
    Notify([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    const auto quit = [](Component& component) { component.OnApplicationQuit(); };
    NotifyUnder(*scene_, quit);
    NotifyUnder(persistent_, quit);
}

// With the clock at 12 and a delay of 1.5 the node falls due at 13.5; a delay of 0 is due at the
// next FreeDestroyed.
void World::DestroyLater(Node& node, float delay) {
    assert(node.Parent() && "the root of a scene goes only with its scene");
    destructions_.push_back({node, game_time::Now() + delay});
}

void World::FreeDestroyed() {
    // The last hooks may destroy more, so both lists are taken apart one entry at a time.
    const auto isDue = [](const Destruction& entry) { return !entry.node || entry.time <= game_time::Now(); };
    for (;;) {
        if (const auto due = std::ranges::find_if(destructions_, isDue); due != destructions_.end()) {
            Node* node = due->node;
            // The entry leaves the list before the hooks run, since they may append to it and
            // invalidate `due`. An entry whose node is already gone is simply dropped.
            destructions_.erase(due);
            if (!node) continue;
            FinishComponents(*node);
            node->Detach();
        } else if (!removals_.empty()) {
            Component* component = removals_.front();
            removals_.erase(removals_.begin());
            if (!component) continue;
            component->Finish();
            std::erase_if(component->node_->components_, [&](const auto& owned) { return owned.get() == component; });
        } else {
            return;
        }
    }
}

void World::RefreshLists() {
    if (!std::exchange(listsStale_, false)) return;
    for (ComponentList* list : {&unstarted_, &stepped_, &framed_, &animated_}) list->clear();
    ListComponents(persistent_);
    ListComponents(*scene_);
}

// A node's components come before those of its children, and an inactive child hides its whole
// subtree. A component can enter several lists.
void World::ListComponents(const Node& node) {
    for (const auto& component : node.components_) {
        if (!component->running_) continue;
        if (!component->started_) unstarted_.push_back(*component);
        if (!(component->unusedHooks_ & Component::kPhysicsHook)) stepped_.push_back(*component);
        if (!(component->unusedHooks_ & Component::kFrameHook)) framed_.push_back(*component);
        if (!(component->unusedHooks_ & Component::kAnimateHook)) animated_.push_back(*component);
    }
    for (const auto& child : node.children_) {
        if (child->active_) ListComponents(*child);
    }
}

void World::RunHook(const ComponentList& list, Component::Hook hook, void (Component::*function)()) {
    for (Component* component : list) {
        if (!component || !component->running_) continue;
        (component->*function)();
        // The hook may be marked unused during its own call; the next refresh then leaves the
        // component out of this list.
        if (component->unusedHooks_ & hook) listsStale_ = true;
    }
}

void World::Notify(const std::function<void(Component&)>& notify) {
    NotifyUnder(persistent_, notify);
    NotifyUnder(*scene_, notify);
}

void World::NotifyUnder(Node& root, const std::function<void(Component&)>& notify) {
    for (Component* component : root.GetAllInChildren<Component>()) {
        // Checked at the moment of the call, so a component whose node an earlier one switched off
        // hears nothing.
        if (component->created_ && component->GetNode().Active()) notify(*component);
    }
}

// All last hooks run while the tree is still whole; only then are the children dropped, last one
// first. The root stays.
void World::FreeChildren(Node& root) {
    FinishComponents(root);
    while (!root.children_.empty()) root.children_.pop_back();
}

// If finishing A adds B, the second pass finishes B and the third finds nothing and ends. This
// relies on Finish() leaving `finished_` set.
void World::FinishComponents(Node& root) {
    // Until none is left: a last hook may add components to what is being destroyed, or move a node out of it.
    for (bool finishedAny = true; std::exchange(finishedAny, false);) {
        for (Component* component : root.GetAllInChildren<Component>()) {
            if (component->finished_ || !component->GetNode().IsWithin(root)) continue;
            component->Finish();
            finishedAny = true;
        }
    }
}

/*
 * Keeps the tree in which each parent owns its children; `Adopt` and `Detach` hand that ownership
 * over. Showing, hiding, moving and instantiating end in `UpdateActivity`, which settles `active_`
 * down the subtree before any component hook runs. Destruction is passed on to `World`, which does
 * it later.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

#include "platform/error.h"
#include "platform/scene/world.h"

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
    child.position_ = localPosition;
    // Copied without `UpdateActivity`, as the new node has no components whose hooks would have to
    // run.
    child.active_ = active_;
    return child;
}

Node& Node::Instantiate(const Template& source, const std::function<void(Node&)>& prepare) {
    if (!source) ThrowMissing("", "template to instantiate");
    // The new node counts as inactive until it is whole, which holds back every hook under it.
    Node& child = Adopt(std::make_unique<Node>(source.Name()));
    child.source_ = source;
    child.underConstruction_ = true;
    source.Build(child);
    // Still inactive here, so `prepare` can set up components before their `OnCreate`.
    if (prepare) prepare(child);
    child.underConstruction_ = false;
    child.UpdateActivity();
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == parent_) return;
    assert(!parent.IsWithin(*this));
    // The world pose depends on the old parent, so it is read before `Detach`.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent.Scale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 under a parent of scale 4 becomes 0.5. Along an axis where the
            // parent's scale is 0, the local scale is left alone.
            if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
        }
    }
    World::Get().NoteHierarchyChange();
    UpdateActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // The nodes in between shift by one place: moving the first of a, b, c, d to index 2 gives b,
    // c, a, d.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    World::Get().NoteHierarchyChange();
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
    for (Node& child : Children()) {
        if (child.name != path.substr(0, slash)) continue;
        // Siblings may share a name, so when the rest of the path fails under one, the search goes
        // on to the next.
        if (Node* found = child.Find(rest)) return found;
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* found = Find(path);
    if (!found) ThrowMissing(path, "node");
    return *found;
}

// Goes depth first: a match deep under the first child wins over the second child itself.
Node* Node::FindDeep(std::string_view descendantName) const {
    for (Node& child : Children()) {
        if (child.name == descendantName) return &child;
        if (Node* found = child.FindDeep(descendantName)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    // The root's name is left out unless the node is the root: a button in a panel under the root
    // gives "panel/button".
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActivity();
}

void Node::Destroy(float delay) {
    World::Get().DestroyLater(*this, delay);
}

void Node::KeepAcrossScenes() {
    SetParent(World::Get().Persistent());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Must be set before `Synchronise`, which asks the node whether it is active.
    attached.node_ = this;
    attached.Synchronise();
    return attached;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->InvalidateMatrix();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Taken out of its slot first, since erasing a slot that still owned the node would destroy
    // it.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::UpdateActivity() {
    // Every flag is settled before the first hook runs, because hooks may rearrange the tree. Plain pointers are safe
    // meanwhile: nothing is freed before the end of the frame.
    std::vector<Component*> affected;
    SpreadActivity(!parent_ || parent_->active_, affected);
    for (Component* component : affected) component->Synchronise();
}

void Node::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf_ && !underConstruction_;
    // Descendants depend on this flag alone from above, so if it stays the same the whole subtree
    // can be skipped.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        // Routines stop here, before the first `OnDisable` of the subtree runs.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Node& child : Children()) child.SpreadActivity(active, affected);
}

void Node::ThrowMissing(std::string_view path, std::string_view what) const {
    throw FatalError(fmt::format("No {} at \"{}\" under {}: the assets do not fit the program. Build the game again.",
                                 what, path, Path()));
}

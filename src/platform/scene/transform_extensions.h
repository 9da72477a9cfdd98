#pragma once

#include <deque>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/log.h"
#include "platform/scene/node.h"

/// Searches of the scene tree that `Node` does not offer itself, and edits of one coordinate.
namespace Vesmer::TransformExtensions {

/// The first result of `visit(node, para)` that is neither empty nor `failReturnValue`, level by level from the root.
template <typename TR, typename TP, typename Visit>
TR BFSVisit(Node& root, const Visit& visit, const TP& para, TR failReturnValue = {}) {
    for (std::deque<Node*> queue{&root}; !queue.empty(); queue.pop_front()) {
        if (TR result = visit(*queue.front(), para); result != TR{} && result != failReturnValue) return result;
        for (Node& child : queue.front()->Children()) queue.push_back(&child);
    }
    return failReturnValue;
}

/// As `BFSVisit`, but each subtree before the next sibling.
template <typename TR, typename TP, typename Visit>
TR DFSVisit(Node& root, const Visit& visit, const TP& para, TR failReturnValue = {}) {
    if (TR result = visit(root, para); result != TR{} && result != failReturnValue) return result;
    for (Node& child : root.Children()) {
        if (TR result = DFSVisit(child, visit, para, failReturnValue); result != failReturnValue) return result;
    }
    return failReturnValue;
}

namespace detail {

inline Node* IfNamed(Node& node, std::string_view name) {
    return node.name == name ? &node : nullptr;
}

template <typename T>
T* ReportedComponent(const Node& node) {
    T* component = node.Get<T>();
    if (!component) logging::Error("Component is null, type = {}", typeid(T).name());
    return component;
}

template <typename T>
T* ComponentOfFound(const Node* found, const Node& start, std::string_view childName) {
    if (!found) logging::Error("cann't find child transform {} in {}", childName, start.name);
    return found ? ReportedComponent<T>(*found) : nullptr;
}

}  // namespace detail

Node* FindChild_ByTag(Node& node, std::string_view tagName);
/// Always searches every level; only the starting node's activity is looked at.
Node* GetChildByName(Node& node, std::string_view name, bool recursive, bool includeInactive);

template <typename T>
T* FindComponent_BFS(Node& node, std::string_view childName) {
    return detail::ComponentOfFound<T>(BFSVisit<Node*>(node, detail::IfNamed, childName), node, childName);
}

template <typename T>
T* FindComponent_DFS(Node& node, std::string_view childName) {
    return detail::ComponentOfFound<T>(DFSVisit<Node*>(node, detail::IfNamed, childName), node, childName);
}

template <typename T>
T* FindComponent(Node& node, std::string_view name, bool reportError = true) {
    const Node* found = node.Find(name);
    if (!found && reportError) logging::Error("Transform is null, name = {}", name);
    if (!found) return nullptr;
    return reportError ? detail::ReportedComponent<T>(*found) : found->Get<T>();
}

template <typename T>
T* GetComponentsInParent(const Node* node) {
    return node ? node->GetInParents<T>() : nullptr;
}

/// Appends the `T` of each node, children before their parent.
template <typename T>
void GetChildren(const Node& node, bool includeInactive, std::vector<T*>& list) {
    if (!includeInactive && !node.ActiveSelf()) return;
    for (const Node& child : node.Children()) GetChildren(child, includeInactive, list);
    if (T* component = node.Get<T>()) list.push_back(component);
}

/// In the order of `GetChildren` when `recursive`, else in hierarchy order.
template <typename T>
std::vector<T*> FindComponentsInChildren(Node& node, bool recursive, bool includeInactive) {
    std::vector<T*> list;
    if (recursive) {
        GetChildren(node, includeInactive, list);
    } else {
        list = node.GetAllInChildren<T>();
        std::erase_if(list, [&](const T* found) { return !includeInactive && !found->GetNode().Active(); });
    }
    return list;
}

void InitTransformLocal(Node& node);
void SetPositionX(Node& node, float value);
void SetPositionY(Node& node, float value);
void SetPositionZ(Node& node, float value);
void SetLocalPositionX(Node& node, float value);
void SetLocalPositionY(Node& node, float value);
void SetLocalPositionZ(Node& node, float value);

}  // namespace Vesmer::TransformExtensions

#include "core/panels/layering.h"

#include <vector>

#include "core/panels/ui_manager.h"
#include "platform/scene/node.h"

void DialogLayer::OnEnable() {
    Node* canvas = UiMananger::Get().GetCan();
    if (!canvas || &GetNode() == canvas || !GetNode().IsWithin(*canvas)) return;

    Node* holder = &GetNode();
    while (holder->Parent() != canvas) holder = holder->Parent();

    std::vector<Node*> passing;
    for (int i = holder->SiblingIndex() + 1; i < canvas->ChildCount(); ++i) {
        Node& other = canvas->Child(i);
        if (other.ActiveSelf() && other.Get<PassingPopUp>()) passing.push_back(&other);
    }
    // Each in turn just behind the holder, so that they keep their order among themselves.
    for (Node* popUp : passing) popUp->SetSiblingIndex(holder->SiblingIndex());
}

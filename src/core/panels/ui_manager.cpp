/*
 * Opens panels on demand and remembers them by kind. OpenUi has IntancePanel build a missing panel
 * under the canvas, then activates it and sets the panel-open flag; a panel already listed is
 * shown again instead of being rebuilt.
 */
#include "core/panels/ui_manager.h"

#include "core/game_manager/game_manager.h"
#include "core/long_lived.h"
#include "core/resources/resource_manager.h"
#include "core/tables/constant.h"
#include "platform/log.h"

using ClassEnum::UIType;

UiMananger& UiMananger::Get() {
    return LongLived(instance_, "UIMananger");
}

void UiMananger::OpenUi(UIType kind) {
    if (!GetUibasic(kind)) IntancePanel(kind);
    // Looked up again because IntancePanel reports no result: without a template, a canvas or a
    // UiBasic on the root, this is still null.
    UiBasic* panel = GetUibasic(kind);
    if (!panel) {
        logging::Error("获取面板失败  面板====>{}", EnumName(kind));
        return;
    }
    panel->Active();
    GameMananger::Get()._IsStopGameActivity = true;
}

void UiMananger::IntancePanel(UIType kind) {
    const Template source = ResourceMananger::GetUIObj(kind);
    Node* canvas = GetCan();
    if (!source || !canvas) return;

    // The panel is known before its hooks run, since they may look it up.
    canvas->Instantiate(source, [&](Node& root) {
        if (UiBasic* panel = root.Get<UiBasic>()) {
            panel->SetPrameter(kind, *canvas);
            AddPanel(kind, *panel);
        } else {
            // A root without a UiBasic could be neither listed nor closed by kind, so it does not
            // stay on the canvas.
            root.Destroy();
        }
    });
}

UiBasic* UiMananger::GetUibasic(UIType kind) const {
    const auto found = UIDic.find(kind);
    return found == UIDic.end() ? nullptr : found->second.Get();
}

void UiMananger::ClosePanel(UIType kind) {
    if (UiBasic* panel = GetUibasic(kind)) panel->Close();
}

void UiMananger::AddPanel(UIType kind, UiBasic& panel) {
    // An entry whose reference has become empty counts as none and is overwritten.
    if (!GetUibasic(kind)) UIDic[kind] = panel;
}

void UiMananger::CutScene(std::string_view scene) {
    scenes::Load(scene);
}

Node* UiMananger::GetCan() {
    if (!can) can = scenes::FindByTag(Tag::Canvas);
    return can;
}

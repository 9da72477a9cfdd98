#pragma once

#include <map>
#include <string_view>

#include "core/panels/ui_basic.h"

/// Opens panels by kind, and keeps the one panel of each kind that the current scene has.
///
///     if (auto* cards = UiMananger::Open<CardPanel>(UIType::CardShowPanel)) cards->CardInfo(kind, 1);
class UiMananger : public Component {
public:
    static UiMananger& Get();

    /// `OpenUi`, and then the panel as its own class. Null when it could not be opened.
    template <typename Panel>
    static Panel* Open(ClassEnum::UIType kind) {
        Get().OpenUi(kind);
        return Find<Panel>(kind);
    }
    /// `GetUibasic` as the panel's own class.
    template <typename Panel>
    static Panel* Find(ClassEnum::UIType kind) {
        return dynamic_cast<Panel*>(Get().GetUibasic(kind));
    }

    void onStart() { UIDic.clear(); }

    /// Shows the panel, made from its template if need be, and sets the game manager's panel-open flag. A kind with no
    /// template is logged, and nothing happens.
    void OpenUi(ClassEnum::UIType kind);
    /// Null for a kind that was not opened in this scene.
    UiBasic* GetUibasic(ClassEnum::UIType kind) const;
    void ClosePanel(ClassEnum::UIType kind);
    /// For a panel that is placed in a scene. An earlier one of the kind stays.
    void AddPanel(ClassEnum::UIType kind, UiBasic& panel);
    void RemovePanel(ClassEnum::UIType kind) { UIDic.erase(kind); }

    void CutScene(std::string_view scene);
    /// The scene's node tagged "Canvas", under which panels are made; null when it has none.
    Node* GetCan();

    /// Which screen is current: the hub or the battle's HUD.
    ClassEnum::UIType SetCurretnType() const { return CurrntUIType; }
    ClassEnum::UIType CurrntUIType{};

private:
    void IntancePanel(ClassEnum::UIType kind);

    static inline Ref<UiMananger> instance_;
    std::map<ClassEnum::UIType, Ref<UiBasic>> UIDic;
    Ref<Node> can;
};

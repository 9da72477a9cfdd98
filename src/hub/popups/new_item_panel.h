#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// Presents a gun or a gun effect that the player has just won, and offers to use it at once.
///
///     if (auto* panel = UiMananger::Open<UiNewEquip>(UIType::UiNewEquip)) panel->Info(id, TxAwaredType::Gun);
class UiNewEquip : public UiBasic {
public:
    using UiBasic::Info;
    /// Shows the item, and grants it unless the player has it already.
    void Info(int itemId, ClassEnum::TxAwaredType txAwaredType);
    void WaitInfo() override;

    Ref<Image> _icon;
    Ref<Text> _des, _name;
    Ref<Button> _getbutton, _close;
    Ref<ParticleSystem> _par;

private:
    void OnCreate() override;
    void ShowGun();
    void ShowGunEffect();
    void UseNow();

    int id = 0;
    ClassEnum::TxAwaredType _txAwaredType{};
    float scale = 1;  ///< The icon's, at rest.
};

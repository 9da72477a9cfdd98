#pragma once

#include "core/panels/price_tag.h"
#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// Offers the gun of the game manager's `UnlockIndexEquip` card for gold.
class UIUnlockPanel : public UiBasic {
public:
    void Active() override;
    void Info() override;
    void AddEeve() override;

    Ref<Button> btn_Close, btn_Yes;
    Ref<Text> text_Name, text_Size, text_Damage;
    Ref<PriceTag> text_Money;
    Ref<Image> image_Weapon;
    Ref<ParticleSystem> LightPar;

private:
    void OnCreate() override { AddEeve(); }
    void Buy();

    int money = 0;
};

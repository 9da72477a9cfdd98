#pragma once

#include <array>

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// Offers, at the start of a level, to fight it with a gun at full level in return for a video.
class UiWeaponTryOut : public UiBasic {
public:
    /// Pauses the level and shows the gun on offer.
    void m_Info(int GunId);

    void Close() override;
    void AddEeve() override;
    void RemoveEeve() override;

    Ref<Image> _icon, _houyanImage;
    Ref<Text> _name, _damage_text, _bulletcount_text;
    Ref<Button> _getBtton, _CloseBtton;
    Ref<ParticleSystem> _par;
    std::array<const Sprite*, 4> _huoyanSprite{};  ///< Muzzle flames, by grade - 1.

private:
    void OnCreate() override { AddEeve(); }
    void CutWeapon();
};

#pragma once

#include <map>
#include <string>

#include "core/panels/price_tag.h"
#include "core/tables/class_enum.h"
#include "platform/ui/controls.h"

class ParticleSystem;
struct PlayerInfo;

/// Writes a price in gold on an armoury button. Once the last level is bought it reads "MAX", and asks nothing.
void ShowGoldPrice(PriceTag& tag, int price, bool soldOut = false);

namespace ClassEnum {

struct WeaponData;

/// The card of an owned gun.
struct EquipCompnent : Component {
    void SetInfo(const PlayerInfo& playerInfo, int gunId);
    /// The fragments that level `lv` costs.
    static int GetUpDebris(int lv);
    void Setseleimage(bool selected) { seleimage->alpha = selected ? 1 : 0; }
    /// Writes the price, in red when the player cannot pay it.
    void ResetUpgradeIcon();

    int id = 0;
    Ref<Image> bg, icon;
    Ref<Text> name, lv, dps;
    Ref<CanvasGroup> seleimage, zhuanbei;  ///< The outline and the tick of the main gun.
    Ref<Image> lvslider;                   ///< The fragments.
    Ref<Text> lvsliderText;
    Ref<Node> mask, fullLv, UpgradeIcon;  ///< Shown while the fragments are enough for a level.
    Ref<Button> upgrade;
    Ref<PriceTag> GoldText;
    Ref<ParticleSystem> effects;
};

/// The pop-over that shows a gun's figures, and what the next level adds.
struct WeaponShowObj {
    void Show(const EquipCompnent& card, const WeaponData& weapon);
    /// Writes the figures of the gun shown anew, as they are now.
    void Refresh(const WeaponData& weapon) const;

    int gunId = 0;  ///< The gun shown.

    Ref<Image> icon;
    Ref<Text> nameLvText, damatext, bullettext;
    Ref<Image> sliderDmage1, sliderDmage2, sliderbullet1, sliderbullet2;  ///< Now, and at the next level.
    Ref<ParticleSystem> Par;
};

}  // namespace ClassEnum

/// Shows the model of one gun, as large as its rectangle allows, swaying from side to side.
class GunShowcase : public Component {
public:
    /// By `GunData::HeroesName`.
    void Show(const std::string& name);

private:
    void OnFrame() override;

    std::map<std::string, Ref<Node>> ShowWeaponDic;
    Ref<Node> shown_;
    float angle_ = 0;
    float step_ = 0;
};

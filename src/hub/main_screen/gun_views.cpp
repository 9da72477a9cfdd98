/*
 * Shows the player's guns in the hub as cards, as a detail view with damage and magazine figures,
 * and as a swaying model. Cards and detail view combine the saved weapon record with the gun's
 * table row, and take prices and damage from the armoury rules. SetInfo and Show store the gun's
 * id first, because ResetUpgradeIcon and Refresh later look the gun up by it.
 */
#include "hub/main_screen/gun_views.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/weapons/weapon_data_manager.h"
#include "core/resources/resource.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/shown_names.h"
#include "hub/main_screen/armoury_rules.h"
#include "hub/main_screen/tutorial_steps.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"

namespace {

/// A full damage bar stands for this much more than the gun starts with.
constexpr float kDamageBarHeadroom = 1000;
constexpr float kMagazineBarShare = 0.5f;

// In degrees, and degrees a frame.
constexpr float kWidestSway = 30;
constexpr float kFirstSwayStep = 0.03f;
// Used from the first turn on; until then the model moves at the slower first step.
constexpr float kSwayStep = 0.05f;

std::string ValueAndGain(float value, float gain) {
    return fmt::format("<color=#FFFFFF>{}</color> +<color=#00FF00>{}</color>", value, gain);
}

}  // namespace

void ShowGoldPrice(PriceTag& tag, int price, bool soldOut) {
    if (soldOut) {
        tag.AskNothing("MAX");
    } else {
        tag.Ask(price);
    }
}

namespace ClassEnum {

int EquipCompnent::GetUpDebris(int lv) {
    return armoury::FragmentsFor(lv);
}

// The player must own the gun, as the card is filled from its saved record. With 3 fragments at
// level 1 it reads "3/4" and the bar is three quarters full.
void EquipCompnent::SetInfo(const PlayerInfo& playerInfo, int gunId) {
    id = gunId;
    const WeaponData& weapon = *playerInfo.FindWeapon(id);
    const GunData gun = *Data::GetGunData(id);
    const int need = GetUpDebris(weapon.lv + 1);

    // Grades count from 1, the backgrounds from 0.
    bg->sprite = Resource::Get()._gunbg.at(gun.Grade - 1);
    icon->sprite = ResourceMananger::GetWeaponIconSprite(gun.gunType);
    name->text = text::GunName(gun.gunType);
    lv->text = fmt::format("Lv:{}", weapon.lv);
    dps->text = fmt::format("DPS {}", armoury::ShownDps(gun, weapon.lv));
    lvsliderText->text = fmt::format("{}/{}", weapon.count, need);
    lvslider->fillAmount = Clamp01(static_cast<float>(weapon.count) / static_cast<float>(need));
    ShowGoldPrice(*GoldText, armoury::StarPrice(weapon.lv));

    // Gold plays no part here, so the signs also light up for a star that the player cannot pay
    // for yet.
    for (Node* sign : {fullLv, mask, UpgradeIcon}) sign->SetActive(armoury::HasFragments(weapon));
    zhuanbei->alpha = playerInfo.GetIsUse(id) ? 1 : 0;
    if (playerInfo.wave == tutorial::kGunLevel && tutorial::CurrentStep() == tutorial::kChooseGunStep) {
        upgrade->GetNode().SetActive(false);
    }
}

void EquipCompnent::ResetUpgradeIcon() {
    // For a gun that is not owned, the price stays as it was.
    if (const WeaponData* weapon = SavedPlayer().FindWeapon(id))
        ShowGoldPrice(*GoldText, armoury::StarPrice(weapon->lv));
}

void WeaponShowObj::Show(const EquipCompnent& card, const WeaponData& weapon) {
    gunId = card.id;
    Par->Stop();
    Par->Play();
    Refresh(weapon);
}

void WeaponShowObj::Refresh(const WeaponData& weapon) const {
    const GunData gun = *Data::GetGunData(gunId);
    nameLvText->text = fmt::format("{}:LV {}", text::GunName(gun.gunType), weapon.lv);
    icon->sprite = ResourceMananger::GetWeaponIconSprite(gun.gunType);
    icon->SetNativeSize();

    const float now = armoury::ShownDps(gun, weapon.lv);
    const float next = armoury::ShownDps(gun, weapon.lv + 1);
    // A gun that starts with 250 has a full bar at 1250, so level 1 fills a fifth and each star
    // adds 20 / 1250, or 1.6%. The second bar runs one star ahead of the first.
    const float fullBar = std::floor(gun.Dps) + kDamageBarHeadroom;
    sliderDmage1->fillAmount = Clamp01(now / fullBar);
    sliderDmage2->fillAmount = Clamp01(next / fullBar);
    // Both bars stay at this share whatever the magazine holds, since a star adds no rounds; the
    // text below carries the real number.
    sliderbullet1->fillAmount = sliderbullet2->fillAmount = kMagazineBarShare;
    damatext->text = ValueAndGain(now, next - now);
    // As many rounds as the fight loads, with the talent, the gun's tuning and the equipment.
    const int magazine = WeaponDataMnanger::Get().M_GetGunData(gunId, false).bulletcount;
    bullettext->text = ValueAndGain(static_cast<float>(magazine), 0);
}

}  // namespace ClassEnum

void GunShowcase::Show(const std::string& name) {
    // A name seen for the first time yields an empty entry, which is filled below and kept, so
    // each model is built once and afterwards just hidden or shown.
    Ref<Node>& model = ShowWeaponDic[name];
    if (!model) {
        model = GetNode().Instantiate(ResourceMananger::GetShowWeaponObjs(name));
        const Vec2 fit = GetNode().Size() / Vec2(model->GetInChildren<MeshRenderer>()->mesh->bounds.Size());
        // The smaller ratio fits the model both ways: a 300 by 200 area and a 100 by 50 mesh give
        // 3, not 4.
        model->SetLocalScale(std::min(fit.x, fit.y));
    }
    // Choosing the same gun again leaves its sway undisturbed.
    if (model == shown_) return;

    if (shown_) shown_->SetActive(false);
    shown_ = model;
    shown_->SetActive(true);
    shown_->SetLocalAngles({});
    angle_ = 0;
    step_ = kFirstSwayStep;
}

void GunShowcase::OnFrame() {
    if (!shown_) return;
    angle_ += step_;
    // The sign comes from the angle and is not simply flipped, so a model still past the limit a
    // frame later keeps turning back. At 30.02 the step becomes -0.05.
    if (std::abs(angle_) >= kWidestSway) step_ = std::copysign(kSwayStep, -angle_);
    shown_->SetLocalAngles({0, angle_, 0});
}

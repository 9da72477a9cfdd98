/*
 * Readies the gun in hand at the start and whenever it is changed. HeroWeaponInfo reads the gun's
 * row and strength, lets ApplyHeroRun adjust them in a hero run, and builds the models. It then
 * collects fire points, flashes and the muzzle light from the new model and colours them. Each
 * step leaves members that the next one reads, so the order matters.
 */
#include <algorithm>

#include "battle/perks/skill_manager.h"
#include "battle/player/gun_animation.h"
#include "battle/player/gun_controller.h"
#include "battle/weapons/gun_rules.h"
#include "battle/weapons/weapon_data_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/lights.h"

namespace {

constexpr float kMuzzleLightRange = 0.1f;
constexpr int kUpgradedFlashLevel = 50;

}  // namespace

void PlayerCon::HeroWeaponInfo(int GunId, bool IsTryOut) {
    const PlayerInfo& player = SavedPlayer();
    _gundata = &gun_rules::RowOf(GunId == 0 ? player.HandA : GunId);
    NextChangeId = player.HandB;

    const auto strength = WeaponDataMnanger::Get().M_GetGunData(_gundata->ID, IsTryOut);
    Gunbullet = strength.bulletcount;
    Gundamage = strength.damage;
    // ApplyHeroRun multiplies Gundamage and caps by Gunbullet, so both must be set before this
    // line.
    ShowGunbullet = heroData ? ApplyHeroRun() : Gunbullet;
    ShowAmmunition();

    Init();
    ShakeInit();
    // Needs the gunObj that Init has just set, and fills the lists and the light that TintMuzzle
    // colours.
    GetNewBulletPo(*gunObj, _gundata->FirePointNum, IsRiggedGun(_gundata->ID));
    TintMuzzle();
}

int PlayerCon::ApplyHeroRun() {
    if (const SkillBasic* perk = Skill::SkillMananger::GetSkillobj(SkillType::AddDamage)) {
        Gundamage *= 1 + perk->StackedShare();
    }
    // The rounds carried from the last level go into the magazine; the magazine itself stays the gun's size.
    if (heroData->WeaponBulletCount > 0) {
        // With 30 rounds carried and a magazine of 20, the gun shows 20; with 12 carried it shows
        // 12.
        return std::min(static_cast<int>(heroData->WeaponBulletCount), Gunbullet);
    }
    // With no rounds carried, one spare magazine is spent and recorded as loaded. With no spare
    // either, the gun still starts full, but the record stays as it was.
    if (heroData->bulletcount > 0) {
        heroData->WeaponBulletCount = static_cast<float>(Gunbullet);
        --heroData->bulletcount;
    }
    return Gunbullet;
}

void PlayerCon::Init() {
    gunObj = AddGunModel(_gundata->ID);
    AddGunModel(SavedPlayer().HandB).SetActive(false);
    anim = gunObj->Get<Animator>();
    // The rest pose, to which CameraShake brings the gun back after each shot.
    InitGunPos = gunObj->LocalPosition();
    InitGunRotate = gunObj->LocalAngles();
}

Node& PlayerCon::AddGunModel(int gunId) {
    const GunData& row = gun_rules::RowOf(gunId);
    Node& model = gunPosition->Instantiate(ResourceMananger::GetWeaponPrefab(row.HeroesName));
    model.name = EnumName(row.gunType);
    GunPool.push_back(model);
    return model;
}

void PlayerCon::DestroyGunModels() {
    for (Node* model : std::exchange(GunPool, {})) model->Destroy();
}

void PlayerCon::GetNewBulletPo(const Node& gun, int FirePointNum, bool needChange) {
    BulletPosPool.clear();
    FireEffectList.clear();
    // ToDamage uses FireTime as an index into BulletPosPool, and the new gun may have fewer fire
    // points than the last.
    FireTime = 0;

    if (needChange) {
        const Node& bone = gun.At("BSP_rig/BSP_rig_Gun");
        BulletPosPool.push_back(bone.At("FIRESPOT"));
        FireEffectList.push_back(bone.At<ParticleSystem>("MuzzleFlashEffect"));
        pointLight = bone.At<PointLight>("Light");
        return;
    }
    pointLight = gun.At<PointLight>("Light");
    for (const Node& bone : gun.Children()) {
        if (bone.name.find("Bone0") == std::string::npos) continue;
        if (Node* firePoint = bone.Find("FIRESPOT")) BulletPosPool.push_back(firePoint);
        if (bone.Find("Point001")) FireEffectList.push_back(bone.At<ParticleSystem>("Point001/MuzzleFlashEffect"));
        // The shorter list decides: with FirePointNum at 2, two fire points and one flash keep the
        // search going.
        if (std::min(std::ssize(BulletPosPool), std::ssize(FireEffectList)) >= FirePointNum) return;
    }
}

void PlayerCon::TintMuzzle() {
    const ClassEnum::WeaponData* owned = SavedPlayer().FindWeapon(_gundata->ID);
    const bool upgraded = isTryOutGun || (owned && owned->lv >= kUpgradedFlashLevel);
    const Color color = gun_rules::MuzzleColor(_gundata->Grade, upgraded);
    pointLight->color = color;
    pointLight->range = kMuzzleLightRange;
    for (ParticleSystem* flash : FireEffectList) flash->settings.startColor = color;
}

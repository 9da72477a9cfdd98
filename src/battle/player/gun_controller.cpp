/*
 * Ties the gun to its level: it loads the main gun, listens for the HUD's events, drives aiming at
 * each physics step and handles revival and the carry-over of a hero. `OnCreate` comes first and
 * loads the gun, and `OnFirstFrame` then does what relies on other objects. `heroData` is set only
 * in the hero mode, and a null there is how the rest of the class tells the other modes.
 */
#include "battle/player/gun_controller.h"

#include "battle/hud/hud.h"
#include "battle/perks/skill_manager.h"
#include "battle/player/escorted_figure.h"
#include "battle/player/player_body.h"
#include "battle/weapons/weapon_data_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resources_pool.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"

using ClassEnum::GameType;

namespace {

constexpr int kLastLevelWithoutTrial = 3;
constexpr int kEscortScene = 1;
constexpr float kRecoverySeconds = 1;

}  // namespace

void PlayerCon::OnCreate() {
    _instance = this;
    GameMananger& game = GameMananger::Get();
    game.IsOpenCamearRo = game.gameType != GameType::Hero;
    if (game.gameType == GameType::Hero) heroData = &Skill::SkillMananger::GetHero();
    game.LastEnterTime = wall_clock::UtcNow();
    game.GiveEquipNum = 0;
    game.EquipIsFull = false;
    // `CarryHeroOver` uses `heroData` unchecked, so this event may be raised only in the hero
    // mode.
    game.onHeroCarryOver.Add(*this, [this] { CarryHeroOver(); });
    EventManager::Register("btn_HuandanDown", *this, &PlayerCon::OnClickHuandanButton);
    EventManager::Register("btn_SwappedGunsDown", *this, &PlayerCon::OnClickSwappedGunsButton);

    OnAddFsm();
    gunPosition = GetNode().At("Rotate/GunPosition");
    HeroWeaponInfo(0, false);

    // Trials are for the normal mode, from a saved `wave` of 4 on.
    if (game.gameType == GameType::Start && SavedPlayer().wave > kLastLevelWithoutTrial) {
        WeaponDataMnanger::Get().TrialWeapon(game._TrialWeapon_GameFail);
    }
}

void PlayerCon::OnFirstFrame() {
    SetLimit();
    EventManager::Send("TouchUp");
    EventManager::AddEvent(UIButtonEvent::TryOutNewWeapons, *this, &PlayerCon::TryOutNewWeapons);
    EventManager::AddEvent(UIButtonEvent::Isresurgence, *this, &PlayerCon::Isresurgence);
    ResourcesPool::Get().RemoveDesBullet();
    ResourcesPool::Get().RemoveDesHuoJianList();

    const SceneData& level = *Data::GetSceneData(GameMananger::Get().GetSceneIndex());
    if (level.SceneType == kEscortScene) {
        // From here on the enemies aim at the figure and no longer at the player's chest.
        ShotTran = PlayerAuxiliary::_instance->GetNode();
        PlayerAuxiliary::_instance->Info(level.Type);
    }
}

void PlayerCon::OnPhysicsStep() {
    // Aiming can fire a shot, so a shot in this step comes before the boost's wait moves on.
    Aim();
    if (SeckillSkillBasic) SeckillSkillBasic->OnUpdate();
}

void PlayerCon::OnDestroy() {
    EventManager::UnRegister("btn_HuandanDown", *this, &PlayerCon::OnClickHuandanButton);
    EventManager::UnRegister("btn_SwappedGunsDown", *this, &PlayerCon::OnClickSwappedGunsButton);
    EventManager::Removemag(UIButtonEvent::TryOutNewWeapons);
    EventManager::Removemag(UIButtonEvent::Isresurgence);
}

// `OnCreate` has already loaded a gun, and a gun takes in the damage perk only while loading. With
// that perk the models are therefore removed and the gun is loaded again; without it the first one
// stays.
void PlayerCon::HeroCurData() {
    GetSeckillBasic();
    if (!Skill::SkillMananger::GetSkillobj(SkillType::AddDamage)) return;
    DestroyGunModels();
    HeroWeaponInfo(0, false);
}

void PlayerCon::GetSeckillBasic() {
    // Once found, the perk is kept and not activated again, so a repeated call does not change its
    // wait.
    if (SeckillSkillBasic) return;
    SeckillSkillBasic = Skill::SkillMananger::GetSkillobj(SkillType::Seckill);
    if (SeckillSkillBasic) SeckillSkillBasic->Activate();
}

// Writes the level's outcome into the run's record. Rounds left are kept only for the main gun;
// with another gun in hand the record gets 0. Each carry-over also adds a spare magazine, so 3
// become 4.
void PlayerCon::CarryHeroOver() {
    heroData->CurrentHp = PlayerMove::playerMove->hp;
    heroData->WeaponBulletCount = HoldsMainGun() ? static_cast<float>(ShowGunbullet) : 0;
    ++heroData->bulletcount;
}

void PlayerCon::Isresurgence(bool isresurgence) {
    if (isresurgence) {
        Start(PlayerResurgence());
    } else {
        PlayerMove::playerMove->GiveUp();
    }
}

// Time goes back to normal speed before anything else. The player has his hit points and a full
// magazine at once, but `_IsResurgence` is set only after the recovery second.
Routine PlayerCon::PlayerResurgence() {
    game_time::SetScale(1);
    PlayerMove::playerMove->Recover();
    RefillMagazine();
    co_await Seconds{kRecoverySeconds};
    GameMananger::Get()._IsResurgence = true;
    UICon::instance->ShowHpTip(0);
}

// Compares with the saved choice, so it needs a loaded gun: `_gundata` is null before that.
bool PlayerCon::HoldsMainGun() const {
    return _gundata->ID == SavedPlayer().HandA;
}

bool PlayerCon::Holds(GunProp kind) const {
    return _gundata->gunProp == kind;
}

bool PlayerCon::HasEndlessAmmunition() const {
    return heroData && _gundata->gunType == GunType::XDM;
}

// Costs no spare magazine, unlike a reload in the hero mode.
void PlayerCon::RefillMagazine() {
    ShowGunbullet = Gunbullet;
    ShowAmmunition();
}

// `Discharge` takes no rounds from an endless gun, so its count would stand still. The HUD gets
// two zeros instead.
void PlayerCon::ShowAmmunition() const {
    if (HasEndlessAmmunition()) {
        UICon::instance->UpDataBulletCount(0, 0);
    } else {
        UICon::instance->UpDataBulletCount(ShowGunbullet, Gunbullet);
    }
}

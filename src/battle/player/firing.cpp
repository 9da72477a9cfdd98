#include "battle/enemies/weapon.h"
#include "battle/hud/hud.h"
#include "battle/player/gun_animation.h"
#include "battle/player/gun_controller.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/tables/battle_rows.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/lights.h"

namespace {

constexpr float kMuzzleLightSeconds = 0.02f;
/// Taken off a gun's interval, since the next shot also waits for a frame and a physics step.
constexpr float kShotLatency = 0.04f;

}  // namespace

void PlayerCon::RayCon() {
    iscollider = CastAimRay();
    if (iscollider) {
        const Node& part = hit.collider->GetNode();
        const bool drone = part.name == kDroneName;
        if (NpcBasic* target = drone ? part.Get<Weapon>()->get() : SoldierBehind(part)) {
            UICon::instance->HpShow(target, hit.distance, drone, !drone);
        }
    }
    if (!GameMananger::Get().GetIsManual()) DoFire(iscollider);
}

void PlayerCon::DoFire(bool onTarget) {
    if (onTarget && isTouchDown && hit) ToAttack();
}

void PlayerCon::ToAttack() {
    if (InAction() || isFire) return;
    fsm.PerformTransition(Transition::ToKaiqiangdanfa);
    Fire();
}

void PlayerCon::Fire() {
    if (ShowGunbullet > 0) {
        Start(waitToFire());
    } else {
        ToHuandan();
    }
}

Routine PlayerCon::waitToFire() {
    isFire = true;
    Discharge();
    co_await Seconds{ShowGunbullet > 0 ? _gundata->Interval - kShotLatency : _gundata->Interval / 2};

    if (Holds(GunProp::sniper) && fsm.CurrentStateID() == StateID::KaiqiangdanfaState) {
        fsm.PerformTransition(Transition::ToDaiji);
        RecoverInitialState();
    }
    if (ShowGunbullet == 0) {
        ReplaceEmptyMagazine();
        RecoverInitialState();
        co_await NextFrame{};
    }
    isFire = false;
}

void PlayerCon::Discharge() {
    anim->SetTrigger(gun_trigger::kShot);
    // The pose's trigger waits until the shot's clip is over, so a player who fires on the run runs on.
    CutAni();
    Recoil();
    Start(waitToCloseLight());
    for (ParticleSystem* flash : FireEffectList) flash->Play();

    if (!HasEndlessAmmunition()) --ShowGunbullet;
    ShowAmmunition();
    GameMananger& game = GameMananger::Get();
    game.Vibrate(shakeTime);
    EventManager::Send("sightBeadBig");
    if (iscollider || game.GetIsManual()) ToDamage(hit);
}

void PlayerCon::ReplaceEmptyMagazine() {
    // The player may have been quicker with the reload button, and spent the last spare magazine on it.
    if (IsReloading()) return;
    if (heroData && heroData->bulletcount <= 0) {
        EventManager::Send("btn_SwappedGunsDown");
    } else {
        ToHuandan();
    }
}

Routine PlayerCon::waitToCloseLight() {
    const Ref<PointLight> light = pointLight;
    light->SetEnabled(true);
    co_await Seconds{kMuzzleLightSeconds};
    if (light) light->SetEnabled(false);
}

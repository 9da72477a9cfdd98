/*
 * Reloads the gun, either with a whole magazine or shell by shell for a shotgun. ToHuandan first
 * pays for it with a hero's spare magazine; HuanDan starts the routine without charging. Both
 * routines play their clips, fill the gun, and then call EndReload and RecoverInitialState in that
 * order.
 */
#include <algorithm>

#include "battle/hud/hud.h"
#include "battle/player/gun_animation.h"
#include "battle/player/gun_controller.h"
#include "platform/animation/animator.h"
#include "platform/log.h"

namespace {

constexpr int kMostSpareMagazines = 100;
/// Shares of the clips at which the next step begins.
constexpr float kMostOfClip = 0.9f;
constexpr float kEndOfClip = 0.98f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kShellSeconds = 0.5f;

}  // namespace

void PlayerCon::OnClickHuandanButton() {
    // A hero needs a spare magazine, even if the gun is full; in the other modes a round must be
    // missing.
    if (heroData ? heroData->bulletcount > 0 : ShowGunbullet < Gunbullet) ToHuandan();
}

void PlayerCon::ToHuandan() {
    // Checked before paying, or a tap during another action would cost a magazine for nothing.
    if (InAction()) return;
    if (heroData) {
        heroData->bulletcount = std::clamp(heroData->bulletcount - 1, 0, kMostSpareMagazines);
        UICon::instance->ResetSkillUiShow();
    }
    HuanDan();
}

void PlayerCon::HuanDan() {
    UICon::instance->CloseHitNpcSinght();
    if (InAction()) return;
    LowerScope();
    BeginAction(Transition::ToHuandan);
    reload_ = Start(Holds(GunProp::shotgun) ? ShotgunWaitToHuanDan() : waitToHuanDan());
}

Routine PlayerCon::waitToHuanDan() {
    isHuanDan = true;
    co_await PlayClip(anim, gun_trigger::kReload, gun_state::kReload, kMostOfClip);
    co_await Seconds{kSettleSeconds};
    RefillMagazine();
    EndReload();
    RecoverInitialState();
}

Routine PlayerCon::ShotgunWaitToHuanDan() {
    logging::Info("ShotgunWaitToHuanDan");
    isShotgunHuanDan = true;
    co_await PlayClip(anim, gun_trigger::kReloadStart, gun_state::kReloadStart, kMostOfClip);
    // Counted once at the start: 5 rounds in a magazine of 8 means 3 shells and 1.5 seconds.
    for (int missing = Gunbullet - ShowGunbullet; missing > 0; --missing) {
        anim->SetTrigger(gun_trigger::kReload);
        co_await Seconds{kShellSeconds};
        ShowGunbullet = std::min(ShowGunbullet + 1, Gunbullet);
        ShowAmmunition();
    }
    co_await PlayClip(anim, gun_trigger::kReloadEnd, gun_state::kReloadEnd, kEndOfClip);
    EndReload();
    RecoverInitialState();
    logging::Info("换弹结束～～～～～～～～～～");
}

void PlayerCon::EndReload() {
    isHuanDan = false;
    isShotgunHuanDan = false;
    // Clears the action, so that RecoverInitialState can put the waiting pose in its place.
    _currState = Transition::NullTransition;
}

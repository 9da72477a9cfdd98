/*
 * Replaces the gun in hand with another, even in the middle of a reload. TryOutNewWeapons makes
 * the exchange at once, and the NewToChangeWeapon routine then plays the old gun's put-away and
 * the new gun's raise. CanChange stays false until both clips are done, so a second request is
 * dropped.
 */
#include "battle/player/gun_animation.h"
#include "battle/player/gun_controller.h"
#include "platform/animation/animator.h"
#include "platform/time/game_time.h"

namespace {

/// The share of a clip at which a gun counts as put away, or as raised.
constexpr float kMostOfClip = 0.95f;

}  // namespace

void PlayerCon::OnClickSwappedGunsButton() {
    if (!CanChange) return;
    fsm.PerformTransition(Transition::ToSwappedGuns);
    TryOutNewWeapons(NextChangeId);
}

void PlayerCon::TryOutNewWeapons(int GunID) {
    if (!std::exchange(CanChange, false)) return;
    if (IsReloading()) {
        reload_.Stop();
        EndReload();
    }
    LowerScope();
    BeginAction(Transition::ToSwappedGuns);

    const Ref<Node> oldGun = gunObj;
    // The old gun leaves the pool before DestroyGunModels, because the routine still plays its
    // clip and destroys it itself.
    std::erase(GunPool, oldGun.Get());
    DestroyGunModels();
    isTryOutGun = true;
    HeroWeaponInfo(GunID, true);
    NextChangeId = GunID;
    game_time::SetScale(1);
    Start(NewToChangeWeapon(oldGun));
}

Routine PlayerCon::NewToChangeWeapon(Ref<Node> oldGun) {
    gunObj->SetActive(false);
    co_await PlayClip(oldGun->Get<Animator>(), gun_trigger::kPutAway, gun_state::kPutAway, kMostOfClip);
    oldGun->Destroy();
    gunObj->SetActive(true);
    co_await PlayClip(anim, gun_trigger::kRaise, gun_state::kRaise, kMostOfClip);

    CanChange = true;
    _currState = Transition::NullTransition;
    RecoverInitialState();
}

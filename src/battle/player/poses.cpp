/*
 * Keeps the gun's pose in step with what the player does. _currState is the pose or action under
 * way, and _waitSate the pose to take up afterwards. BeginAction stores the pose, CutGunAni
 * replaces it if asked meanwhile, and RecoverInitialState brings it back once the action is over.
 */
#include "battle/player/gun_animation.h"
#include "battle/player/gun_controller.h"
#include "battle/player/role_states.h"
#include "core/save/save_manager.h"
#include "core/tables/battle_rows.h"
#include "platform/animation/animator.h"

void PlayerCon::OnAddFsm() {
    fsm.AddState(std::make_unique<DaijiState>());
    fsm.AddState(std::make_unique<KaiqiangdanfaState>());
    fsm.AddState(std::make_unique<HuandanState>());
    fsm.AddState(std::make_unique<SwappedGunsState>());
    fsm.AddState(std::make_unique<DeadState>(*this));
}

void PlayerCon::ToDead() {
    LowerScope();
    fsm.PerformTransition(Transition::ToDead);
}

void PlayerCon::CutGunAni(Transition pose) {
    // An empty gun, unless it is the one in HandB, gets no new pose; the request waits until after
    // the reload.
    const bool aboutToReload = ShowGunbullet == 0 && _gundata->ID != SavedPlayer().HandB;
    if (InAction() || aboutToReload) {
        _waitSate = pose;
        return;
    }
    _currState = pose;
    _waitSate = Transition::NullTransition;
    CutAni();
}

void PlayerCon::CutAni() {
    // Both are cleared first, so that an unused trigger cannot pull the gun back into the old
    // pose.
    anim->ResetTrigger(gun_trigger::kRun);
    anim->ResetTrigger(gun_trigger::kIdle);
    if (_currState == Transition::ToRun) anim->SetTrigger(gun_trigger::kRun);
    if (_currState == Transition::ToDaiji) anim->SetTrigger(gun_trigger::kIdle);
}

void PlayerCon::RecoverInitialState() {
    if (InAction()) return;
    // If ToRun was waiting, it becomes current and plays now. If nothing was, the current pose is
    // triggered again.
    if (_waitSate != Transition::NullTransition) _currState = std::exchange(_waitSate, Transition::NullTransition);
    CutGunAni(_currState);
}

void PlayerCon::BeginAction(Transition action) {
    // A pose already waiting is kept. Reloading from idle leaves ToDaiji waiting and ToHuandan
    // current.
    if (_waitSate == Transition::NullTransition) _waitSate = _currState;
    _currState = action;
}

Routine PlayerCon::PlayClip(Ref<Animator> animator, std::string_view trigger, std::string_view state, float share) {
    // A trigger left over from before would cut the clip short, and this wait would never end.
    animator->ResetTriggers();
    animator->SetTrigger(trigger);
    // Lets the animator act on the trigger before its state and time are read.
    co_await NextFrame{};
    co_await Until{[&] { return animator->IsIn(state) && animator->NormalizedTime() >= share; }};
}

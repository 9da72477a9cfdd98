/*
 * Sets out which state of the player may follow which, and what dying does. The constructors only
 * fill the table of transitions; DeadState alone also acts when entered.
 */
#include "battle/player/role_states.h"

#include "battle/hud/hud.h"
#include "battle/player/gun_animation.h"
#include "battle/player/gun_controller.h"
#include "core/game_manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/ui_tweens.h"

using enum Transition;

namespace {

constexpr float kFallSeconds = 1;
constexpr Vec3 kFacingTheSky{-90, 0, 0};

// Ties each transition to the state it leads to, so the constructors below need to list only
// transitions. Any other value gives NullStateID.
StateID NamesakeOf(Transition transition) {
    switch (transition) {
    case ToKaiqiangdanfa: return StateID::KaiqiangdanfaState;
    case ToDaiji: return StateID::DaijiState;
    case ToHuandan: return StateID::HuandanState;
    case ToSwappedGuns: return StateID::SwappedGunsState;
    case ToDead: return StateID::DeadState;
    case ToRun: return StateID::RunState;
    default: return StateID::NullStateID;
    }
}

}  // namespace

RoleState::RoleState(StateID id, std::initializer_list<Transition> exits) : FSMState(id) {
    AddTransition(ToDead, StateID::DeadState);
    AddTransition(ToRun, StateID::RunState);
    for (const Transition exit : exits) AddTransition(exit, NamesakeOf(exit));
}

DaijiState::DaijiState() : RoleState(StateID::DaijiState, {ToKaiqiangdanfa, ToHuandan, ToSwappedGuns, ToDaiji}) {}

KaiqiangdanfaState::KaiqiangdanfaState()
    : RoleState(StateID::KaiqiangdanfaState, {ToDaiji, ToKaiqiangdanfa, ToHuandan, ToSwappedGuns}) {}

// Firing is not among the exits, so a reload has to pass through another state first.
HuandanState::HuandanState() : RoleState(StateID::HuandanState, {ToDaiji, ToSwappedGuns}) {}

// Reloading is not listed, so there is no direct way to it from a change of guns.
SwappedGunsState::SwappedGunsState()
    : RoleState(StateID::SwappedGunsState, {ToDaiji, ToSwappedGuns, ToKaiqiangdanfa}) {}

RunState::RunState() : RoleState(StateID::RunState, {ToDaiji, ToSwappedGuns, ToKaiqiangdanfa}) {}

void DeadState::Activate() {
    player_.anim->SetTrigger(gun_trigger::kIdle);
    // Also ends the loop in waitToDownY, which would otherwise keep turning the view during the
    // fall.
    player_.isDead = true;
    // The level is reported lost only when the fall is complete, one second later, just as the
    // death image reaches full strength.
    tween::Rotate(player_.camera->GetNode(), kFacingTheSky, kFallSeconds).SetEase(Ease::Linear).OnComplete([] {
        GameMananger::Get().GameOver(false);
    });
    tween::Fade(*UICon::instance->deadImage, 1, kFallSeconds);
}

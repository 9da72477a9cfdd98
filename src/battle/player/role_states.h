#pragma once

#include <initializer_list>

#include "battle/player/state_machine.h"

class PlayerCon;

/// A state of the player. Every one can be left by dying or by running.
class RoleState : public FSMState {
protected:
    /// Each of the `exits` leads to the state that it is named after.
    RoleState(StateID id, std::initializer_list<Transition> exits);
};

/// Idle.
struct DaijiState : RoleState {
    DaijiState();
};

/// Firing.
struct KaiqiangdanfaState : RoleState {
    KaiqiangdanfaState();
};

/// Reloading.
struct HuandanState : RoleState {
    HuandanState();
};

/// Changing guns.
struct SwappedGunsState : RoleState {
    SwappedGunsState();
};

/// Between two stops.
struct RunState : RoleState {
    RunState();
};

/// The player falls on his back, and the level is lost.
class DeadState : public RoleState {
public:
    explicit DeadState(PlayerCon& player) : RoleState(StateID::DeadState, {}), player_(player) {}

    void Activate() override;

private:
    PlayerCon& player_;
};

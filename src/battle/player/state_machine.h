#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/reflection.h"

/// What the player is doing: idle, firing, reloading, swapping guns, dead or running.
NAMED_ENUM(StateID, 0, NullStateID, DaijiState, KaiqiangdanfaState, HuandanState, SwappedGunsState, DeadState,
           RunState);
/// A request to change state. The gun also uses these to name its pose.
NAMED_ENUM(Transition, 0, NullTransition, ToKaiqiangdanfa, ToDaiji, ToHuandan, ToSwappedGuns, ToDead, ToRun);

/// One state of an `FSMSystem`, and the transitions that lead out of it.
class FSMState {
public:
    explicit FSMState(StateID id) : stateID(id) {}
    virtual ~FSMState() = default;

    StateID ID() const { return stateID; }
    void AddTransition(Transition trans, StateID id);
    void DeleteTransition(Transition trans);
    /// `NullStateID` when the transition is not allowed here.
    StateID GetOutputState(Transition trans) const;

    // Only the first state, and the way back to idle, run these two.
    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    /// Run when `ToDead` leads here.
    virtual void Activate() {}

private:
    std::map<Transition, StateID> map;
    StateID stateID;
};

/// Keeps the current state and allows only the changes that it lists. A refused request is logged and changes nothing.
class FSMSystem {
public:
    /// The first one added becomes current.
    void AddState(std::unique_ptr<FSMState> s);
    void DeleteState(StateID id);
    void PerformTransition(Transition trans);
    /// The state that `transition` would lead to, if any.
    FSMState* getFsmstateSwap(Transition transition) const;

    StateID CurrentStateID() const { return currentStateID; }
    FSMState* CurrentState() const { return Find(currentStateID); }

private:
    FSMState* Find(StateID id) const;
    StateID TargetOf(Transition trans) const;

    std::vector<std::unique_ptr<FSMState>> states;
    StateID currentStateID = StateID::NullStateID;
};

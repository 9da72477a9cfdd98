/*
 * Holds a table of allowed transitions for each state and moves the current state along it. A
 * request goes from PerformTransition through TargetOf to the current state's map, then through
 * Find to the target object; a gap at either step is logged and leaves the current state as it
 * was. The current state is kept as an ID and looked up on each use, so deleting its object makes
 * CurrentState null instead of dangling.
 */
#include "battle/player/state_machine.h"

#include <algorithm>

#include "platform/log.h"

void FSMState::AddTransition(Transition trans, StateID id) {
    if (trans == Transition::NullTransition) {
        logging::Error("FSMState ERROR: NullTransition is not allowed for a real transition");
    } else if (id == StateID::NullStateID) {
        // emplace leaves an existing entry alone, so the first target given for a transition stays
        // until DeleteTransition removes it.
        logging::Error("FSMState ERROR: NullStateID is not allowed for a real ID");
    } else if (!map.emplace(trans, id).second) {
        logging::Error("FSMState ERROR: State {} already has transition {}Impossible to assign to another state",
                       EnumName(stateID), EnumName(trans));
    }
}

void FSMState::DeleteTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        logging::Error("FSMState ERROR: NullTransition is not allowed");
    } else if (map.erase(trans) == 0) {
        logging::Error("FSMState ERROR: Transition {} passed to {} was not on the state's transition list",
                       EnumName(trans), EnumName(stateID));
    }
}

StateID FSMState::GetOutputState(Transition trans) const {
    const auto entry = map.find(trans);
    return entry == map.end() ? StateID::NullStateID : entry->second;
}

void FSMSystem::AddState(std::unique_ptr<FSMState> s) {
    if (!s) return logging::Error("FSM ERROR: Null reference is not allowed");
    if (Find(s->ID())) return logging::Error("{} 状态已被添加过", EnumName(s->ID()));

    FSMState& added = *states.emplace_back(std::move(s));
    // Tested after the insertion, so 1 means that the list was empty. That is also the case for a
    // state added after all others were deleted.
    if (states.size() == 1) {
        currentStateID = added.ID();
        added.DoBeforeEntering();
    }
}

void FSMSystem::DeleteState(StateID id) {
    if (id == StateID::NullStateID) {
        logging::Error("FSM ERROR: NullStateID is not allowed for a real state");
    } else if (std::erase_if(states, [id](const auto& state) { return state->ID() == id; }) == 0) {
        logging::Error("FSM ERROR: Impossible to delete state {}. It was not on the list of states", EnumName(id));
    }
}

void FSMSystem::PerformTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        return logging::Error("FSM ERROR: NullTransition is not allowed for a real transition");
    }
    if (TargetOf(trans) == StateID::NullStateID) {
        return logging::Error("FSM ERROR: State {} does not have a target state  for transition {}",
                              EnumName(currentStateID), EnumName(trans));
    }
    // A transition may be listed although its target state was not added. Nothing has changed up
    // to here, so returning is enough.
    FSMState* next = getFsmstateSwap(trans);
    if (!next) return;

    // The old state has to be left before currentStateID changes, because CurrentState looks the
    // object up by that ID.
    if (trans == Transition::ToDaiji) CurrentState()->DoBeforeLeaving();
    currentStateID = next->ID();
    if (trans == Transition::ToDaiji) next->DoBeforeEntering();
    if (trans == Transition::ToDead) next->Activate();
}

FSMState* FSMSystem::getFsmstateSwap(Transition transition) const {
    FSMState* target = Find(TargetOf(transition));
    if (!target) logging::Error("FsmState 不包含此状态");
    return target;
}

FSMState* FSMSystem::Find(StateID id) const {
    const auto state = std::ranges::find(states, id, &FSMState::ID);
    return state == states.end() ? nullptr : state->get();
}

StateID FSMSystem::TargetOf(Transition trans) const {
    const FSMState* current = CurrentState();
    return current ? current->GetOutputState(trans) : StateID::NullStateID;
}

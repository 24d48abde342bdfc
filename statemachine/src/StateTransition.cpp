/*
 * Passes a transition's initialize, enter, exit and delete calls on to its conditions, and decides
 * in Validate whether it fires.
 */
#include "statemachine/StateTransition.h"

namespace StateMachine {

void StateTransition::Initialize(StateMachine* machine) {
    for (auto& c : conditions)
        if (c) c->Initialize(machine);
}

void StateTransition::DoEnter() {
    for (auto& c : conditions)
        if (c) c->OnEnter();
}

void StateTransition::DoExit() {
    for (auto& c : conditions)
        if (c) c->OnExit();
}

State* StateTransition::Validate() {
    if (mute) return nullptr;
    // The first enabled condition that fails ends the check, so later ones are not asked. With no
    // enabled conditions, the transition passes at once.
    for (auto& c : conditions)
        if (c && c->enabled && !c->Validate()) return nullptr;
    return toState;
}

void StateTransition::DeleteTransition() { DeleteConditions(); }

void StateTransition::DeleteConditions() {
    for (auto& c : conditions)
        if (c) c->DeleteConditon();
    conditions.clear();
}

}  // namespace StateMachine

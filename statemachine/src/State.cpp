/*
 * Drives the actions and transitions a state owns, from setup through entry, repeated callbacks
 * and exit to teardown. Setup, entry and exit reach the actions before the transitions. Once an
 * action's finished flag is set, the repeated callbacks skip it, and IsFinished() reports when no
 * enabled action is still running.
 */
#include "statemachine/State.h"

#include "statemachine/GraphArena.h"

namespace StateMachine {

void* State::operator new(std::size_t bytes) { return GraphArena::allocate(bytes); }

void State::operator delete(void* p, std::size_t bytes) noexcept { GraphArena::deallocate(p, bytes); }

std::unique_ptr<State> State::CloneEmpty() const {
    // The copy gets the plain fields only; its actions and transitions are left for the caller to
    // fill.
    auto s = std::make_unique<State>();
    copyInto(*s);
    return s;
}

void State::copyInto(State& dst) const {
    dst.name = name;
    dst.position = position;
    dst.id = id;
    dst.isDefaultState = isDefaultState;
    dst.description = description;
}

void State::Initialize(StateMachine* machine) {
    for (auto& a : actions) a->Initialize(machine);
    for (auto& t : transitions) t->Initialize(machine);
}

void State::DoEnter() {
    for (auto& a : actions)
        if (a->enabled) a->OnEnter();
    for (auto& t : transitions) t->DoEnter();
}

void State::DoUpdate() {
    for (auto& a : actions)
        if (a->enabled && !a->finished) a->OnUpdate();
}

void State::DoExit() {
    // Unlike entry, exit does not test enabled, so an action switched off while the state ran
    // still gets its OnExit().
    for (auto& a : actions) {
        a->Reset();
        a->OnExit();
    }
    for (auto& t : transitions) t->DoExit();
}

void State::DoFixedUpdate() {
    for (auto& a : actions)
        if (a->enabled && !a->finished) a->OnFixedUpdate();
}

void State::DoOnAnimatorIK(int layer) {
    for (auto& a : actions)
        if (a->enabled && !a->finished) a->OnAnimatorIK(layer);
}

void State::DoAnimatorMove() {
    for (auto& a : actions)
        if (a->enabled && !a->finished) a->OnAnimatorMove();
}

void State::DoOnGUI() {
    for (auto& a : actions)
        if (a->enabled && !a->finished) a->OnGUI();
}

bool State::IsFinished() const {
    // Disabled actions do not hold the state back, and a state without actions counts as finished
    // at once.
    for (auto& a : actions)
        if (a->enabled && !a->finished) return false;
    return true;
}

State* State::ValidateTransitions() {
    // The first transition to return a state wins, and later ones are not asked in this call.
    for (auto& t : transitions)
        if (State* s = t->Validate()) return s;
    return nullptr;
}

void State::DeleteState() {
    DeleteTransitions();
    DeleteActions();
}

void State::DeleteTransitions() {
    for (auto& t : transitions) t->DeleteTransition();
    transitions.clear();
}

void State::DeleteActions() {
    for (auto& a : actions) a->DeleteAction();
    actions.clear();
}

StateTransition* State::AddTransition(State* to) {
    auto t = std::make_unique<StateTransition>();
    t->fromState = this;
    t->toState = to;
    // Taken before the move empties t. The state owns the transition, so the returned pointer dies
    // with its list entry.
    StateTransition* raw = t.get();
    transitions.push_back(std::move(t));
    return raw;
}

}  // namespace StateMachine

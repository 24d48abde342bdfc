#pragma once
// Base of every condition of a transition: OnEnter and OnExit with the state, Validate at each
// transition check (never while disabled or muted).
#include "statemachine/Node.h"

namespace StateMachine {

class StateCondition : public Node {
public:
    static void describe(NodeInfo<StateCondition>& t);

    StateMachine* stateMachine = nullptr;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual bool Validate() { return false; }

    void Initialize(StateMachine* machine);
    void DeleteConditon();
};

}  // namespace StateMachine

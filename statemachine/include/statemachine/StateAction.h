#pragma once
// Base of every action of a state. The runner calls OnEnter at entry, OnUpdate at every later
// step while the action is enabled and not finished, and Reset then OnExit at exit. The other
// hooks are never called by the runner.
#include "statemachine/Node.h"

namespace StateMachine {

class StateAction : public Node {
public:
    static void describe(NodeInfo<StateAction>& t);

    bool finished = false;  // next to the node's flags: a step reads both
    StateMachine* stateMachine = nullptr;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    virtual void OnAnimatorMove() {}
    virtual void OnGUI() {}

    void Finish() { finished = true; }
    void Reset() { finished = false; }
    bool IsFinished() const { return finished; }

    // Sets the machine on the action and on every parameter of its parameter fields.
    void Initialize(StateMachine* machine);
    // Destroys the parameter objects of the action's parameter fields (the owning state then
    // drops the action itself).
    void DeleteAction();
};

}  // namespace StateMachine

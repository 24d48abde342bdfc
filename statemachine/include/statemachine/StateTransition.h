#pragma once
// An outgoing transition of a state: all enabled conditions must hold; a muted transition never
// fires. Its own enabled flag is not consulted.
#include "statemachine/GraphAllocator.h"
#include "statemachine/Node.h"
#include "statemachine/StateCondition.h"

#include <memory>
#include <vector>

namespace StateMachine {

class State;

class StateTransition : public Node {
public:
    bool mute = false;
    State* toState = nullptr;
    GraphList<StateCondition> conditions;
    State* fromState = nullptr;

    void Initialize(StateMachine* machine);
    // OnEnter / OnExit of every condition, enabled or not.
    void DoEnter();
    void DoExit();
    // The target when the transition holds, else none.
    State* Validate();
    void DeleteTransition();
    void DeleteConditions();

    template <class T>
    T* AddCondition() {
        auto c = makeNode<T>();
        T* raw = c.get();
        conditions.push_back(std::move(c));
        return raw;
    }
};

}  // namespace StateMachine

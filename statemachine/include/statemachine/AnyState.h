#pragma once
// The state that runs beside whichever state is current.
#include "statemachine/State.h"

namespace StateMachine {

class AnyState : public State {
public:
    bool IsAnyState() const override { return true; }
    std::unique_ptr<State> CloneEmpty() const override;
};

}  // namespace StateMachine

#pragma once
// Writes positive infinity into `store`.
// Written at entry; never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Math {

class Infinity : public StateAction {
public:
    static void describe(NodeInfo<Infinity>& t);

    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::Math

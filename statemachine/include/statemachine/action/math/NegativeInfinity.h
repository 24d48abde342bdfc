#pragma once
// Writes negative infinity into `store`.
// Written at entry; never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Math {

class NegativeInfinity : public StateAction {
public:
    static void describe(NodeInfo<NegativeInfinity>& t);

    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::Math

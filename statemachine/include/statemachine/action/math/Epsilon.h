#pragma once
// Writes the smallest positive float into `store`.
// Written at entry; never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Math {

class Epsilon : public StateAction {
public:
    static void describe(NodeInfo<Epsilon>& t);

    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::Math

#pragma once
// Writes 180 / pi, the degrees of one radian, into `store`.
// Written at entry; never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Math {

class Rad2Deg : public StateAction {
public:
    static void describe(NodeInfo<Rad2Deg>& t);

    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::Math

#pragma once
// Writes pi / 180, the radians of one degree, into `store`.
// Written at entry; never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Math {

class Deg2Rad : public StateAction {
public:
    static void describe(NodeInfo<Deg2Rad>& t);

    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::Math

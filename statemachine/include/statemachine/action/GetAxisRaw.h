#pragma once
// The unsmoothed value of the input axis named `axisName`.
// Written at entry and at every later step; never finishes.
#include "statemachine/action/AxisAction.h"

namespace StateMachine::Action {

class GetAxisRaw : public AxisAction {
public:
    static void describe(NodeInfo<GetAxisRaw>& t);

private:
    float Query(const engine::Input& input, const std::string& name) const override;
};

}  // namespace StateMachine::Action

#pragma once
// The smoothed value of the input axis named `axisName`.
// Written at entry and at every later step; never finishes.
#include "statemachine/action/AxisAction.h"

namespace StateMachine::Action {

class GetAxis : public AxisAction {
public:
    static void describe(NodeInfo<GetAxis>& t);

private:
    float Query(const engine::Input& input, const std::string& name) const override;
};

}  // namespace StateMachine::Action

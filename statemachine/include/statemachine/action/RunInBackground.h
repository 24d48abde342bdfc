#pragma once
// Whether the app keeps running while it is not in the foreground (`state`), then finishes.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class RunInBackground : public StateAction {
public:
    static void describe(NodeInfo<RunInBackground>& t);

    std::unique_ptr<BoolParameter> state = std::make_unique<BoolParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action

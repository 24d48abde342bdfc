#pragma once
// Switches the chosen runner to the state named `_name` at every entry (none when no state has the name).
#include "statemachine/action/RunnerAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class SetState : public RunnerAction {
public:
    static void describe(NodeInfo<SetState>& t);
    std::unique_ptr<StringParameter> _name = std::make_unique<StringParameter>();
protected:
    void act(StateMachineBehaviour& runner) override;
};

}  // namespace StateMachine::Action

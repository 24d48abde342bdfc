#pragma once
// Writes `value` without leading and trailing white space into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class Trim : public EveryFrameAction {
public:
    static void describe(NodeInfo<Trim>& t);

    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> store = std::make_unique<StringParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

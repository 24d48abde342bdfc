#pragma once
// Writes `value` in upper case (the letters A to Z) into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class ToUpper : public EveryFrameAction {
public:
    static void describe(NodeInfo<ToUpper>& t);

    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> store = std::make_unique<StringParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

#pragma once
// Writes `message` to the log as a plain line, at entry and with `everyFrame` at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class Log : public EveryFrameAction {
public:
    static void describe(NodeInfo<Log>& t);

    std::unique_ptr<StringParameter> message = std::make_unique<StringParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

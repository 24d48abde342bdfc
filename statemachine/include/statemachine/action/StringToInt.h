#pragma once
// Writes the integer written in `value` (spaces around it allowed) into `store`. A text that is no
// integer leaves `store` as it is and logs one warning for the action's life.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class StringToInt : public EveryFrameAction {
public:
    static void describe(NodeInfo<StringToInt>& t);

    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    void Act() override;
    void warnOnce(const std::string& what);
    bool warned_ = false;
};

}  // namespace StateMachine::Action

#pragma once
// Writes the number written in `value` (spaces around it allowed) into `store`. A text that is no
// number leaves `store` as it is and logs one warning for the action's life.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class StringToFloat : public EveryFrameAction {
public:
    static void describe(NodeInfo<StringToFloat>& t);

    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
    void warnOnce(const std::string& what);
    bool warned_ = false;
};

}  // namespace StateMachine::Action

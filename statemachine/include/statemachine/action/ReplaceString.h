#pragma once
// Writes `value` with every occurrence of `oldValue` replaced by `newValue` into `store`. An
// empty `oldValue` leaves `store` as it is and logs one warning for the action's life.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class ReplaceString : public EveryFrameAction {
public:
    static void describe(NodeInfo<ReplaceString>& t);

    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> oldValue = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> newValue = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> store = std::make_unique<StringParameter>();


private:
    void Act() override;
    void warnOnce(const std::string& what);
    bool warned_ = false;
};

}  // namespace StateMachine::Action

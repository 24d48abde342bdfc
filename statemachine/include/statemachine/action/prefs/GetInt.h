#pragma once
// Writes the integer entry `key`, or `defaultValue` without one, into `store`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class GetInt : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetInt>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<IntParameter> defaultValue = std::make_unique<IntParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

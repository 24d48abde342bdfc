#pragma once
// Writes the integer entry `key`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class SetInt : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetInt>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<IntParameter> value = std::make_unique<IntParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

#pragma once
// Writes the float entry `key`, or `defaultValue` without one, into `store`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class GetFloat : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetFloat>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> defaultValue = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

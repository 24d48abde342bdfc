#pragma once
// Writes the float entry `key`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class SetFloat : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetFloat>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

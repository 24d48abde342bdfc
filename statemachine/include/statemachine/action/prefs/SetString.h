#pragma once
// Writes the text entry `key`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class SetString : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetString>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

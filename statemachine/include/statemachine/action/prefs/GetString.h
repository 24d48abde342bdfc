#pragma once
// Writes the text entry `key`, or `defaultValue` without one, into `store`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class GetString : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetString>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> defaultValue = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> store = std::make_unique<StringParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

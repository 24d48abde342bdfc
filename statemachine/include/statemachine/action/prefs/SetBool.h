#pragma once
// Writes the integer entry `key`: 1 for true, 0 for false.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class SetBool : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetBool>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

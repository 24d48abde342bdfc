#pragma once
// Writes whether the integer entry `key` is not 0 into `store`; a missing entry reads as
// `defaultValue`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class GetBool : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetBool>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> defaultValue = std::make_unique<BoolParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

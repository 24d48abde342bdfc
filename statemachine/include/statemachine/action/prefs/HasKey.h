#pragma once
// Writes whether the entry `key` exists into `store`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class HasKey : public EveryFrameAction {
public:
    static void describe(NodeInfo<HasKey>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs

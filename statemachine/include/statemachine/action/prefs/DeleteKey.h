#pragma once
// Removes the entry `key`, once per entry.
#include "statemachine/StateAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::Prefs {

class DeleteKey : public StateAction {
public:
    static void describe(NodeInfo<DeleteKey>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::Prefs

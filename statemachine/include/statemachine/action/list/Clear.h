#pragma once
// Removes every element of the list, once per entry. Never finishes.
#include "statemachine/ListParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::List {

class Clear : public StateAction {
public:
    static void describe(NodeInfo<Clear>& t);

    std::unique_ptr<ListParameter> list = std::make_unique<ListParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::List

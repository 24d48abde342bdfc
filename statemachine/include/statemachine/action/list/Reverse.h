#pragma once
// Reverses the order of the list, once per entry. Never finishes.
#include "statemachine/ListParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::List {

class Reverse : public StateAction {
public:
    static void describe(NodeInfo<Reverse>& t);

    std::unique_ptr<ListParameter> list = std::make_unique<ListParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::List

#pragma once
// Removes the element at position `index`, once per entry; a position outside the list is rejected
// with a warning. Never finishes.
#include "statemachine/IntParameter.h"
#include "statemachine/ListParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::List {

class RemoveAt : public StateAction {
public:
    static void describe(NodeInfo<RemoveAt>& t);

    std::unique_ptr<ListParameter> list = std::make_unique<ListParameter>();
    std::unique_ptr<IntParameter> index = std::make_unique<IntParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::List

#pragma once
// Whether the engine runs as its professional edition (it never does), into `store`; then
// finishes.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class HasProLicense : public StateAction {
public:
    static void describe(NodeInfo<HasProLicense>& t);

    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action

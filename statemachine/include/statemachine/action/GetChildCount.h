#pragma once
// Writes the number of direct children into `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action {

class GetChildCount : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetChildCount>& t);

    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

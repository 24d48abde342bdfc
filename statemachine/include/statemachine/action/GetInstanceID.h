#pragma once
// Writes the object's instance number into `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action {

class GetInstanceID : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetInstanceID>& t);

    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

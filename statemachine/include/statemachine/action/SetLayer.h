/*
 * Act is handed the object by EveryFrameObjectAction, while the number comes from the layer
 * parameter, which exists from construction.
 */
#pragma once
// Sets the object's layer number.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action {

class SetLayer : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<SetLayer>& t);

    std::unique_ptr<IntParameter> layer = std::make_unique<IntParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

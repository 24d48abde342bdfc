/*
 * Supplies the per-object step Act, to which EveryFrameObjectAction passes the object to switch.
 */
#pragma once
// Activates or deactivates the object.
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameObjectAction.h"

namespace StateMachine::Action {

class SetActive : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<SetActive>& t);

    // Created with the action, so it is non-null from construction.
    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

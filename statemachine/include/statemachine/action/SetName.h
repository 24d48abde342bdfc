/*
 * Act is handed the object to rename by EveryFrameObjectAction.
 */
#pragma once
// Renames the object.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class SetName : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<SetName>& t);

    // The text the object receives, not a label for this action.
    std::unique_ptr<StringParameter> _name = std::make_unique<StringParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

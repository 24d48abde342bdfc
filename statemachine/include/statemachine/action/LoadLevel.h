#pragma once
// Loads the scene named `level` in place of the current one (at the end of the frame), then
// finishes. An empty name disables the action with "Could not execute <type>, because the level
// name is empty. Action disabled!"; a scene that does not exist is logged by the engine and the
// current scene stays.
#include "statemachine/StateAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class LoadLevel : public StateAction {
public:
    static void describe(NodeInfo<LoadLevel>& t);

    std::unique_ptr<StringParameter> level = std::make_unique<StringParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action

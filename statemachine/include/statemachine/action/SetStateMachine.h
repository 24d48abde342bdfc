#pragma once
// Gives the first runner of `gameObject` (groups are not looked at) another graph at every
// entry. Graphs are not engine objects, so `_stateMachine` holds the graph's resource path
// ("AI/Patrol"), read as the runner's own field is; a path that loads no graph leaves the runner
// alone.
#include "statemachine/GameObjectAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class SetStateMachine : public GameObjectAction {
public:
    static void describe(NodeInfo<SetStateMachine>& t);

    std::unique_ptr<StringParameter> _stateMachine = std::make_unique<StringParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action

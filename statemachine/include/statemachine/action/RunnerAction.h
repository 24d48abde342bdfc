#pragma once
// Base of the actions that steer a runner on the scene object in `gameObject` (bound to "Owner"
// to steer the graph's own runner). The runner is chosen at every entry: the object's first
// runner, or with several the first whose group is `group`'s value. An object without runners
// leaves the runner found at an earlier entry in `behaviour`.
#include "statemachine/GameObjectAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine {
class StateMachineBehaviour;
}

namespace StateMachine::Action {

class RunnerAction : public GameObjectAction {
public:
    static void describe(NodeInfo<RunnerAction>& t);

    std::unique_ptr<IntParameter> group = std::make_unique<IntParameter>();
    StateMachineBehaviour* behaviour = nullptr;  // runtime: the chosen runner

    // Checks the object, chooses the runner and calls act on it when there is one.
    void OnEnter() override;

protected:
    RunnerAction() = default;
    virtual void act(StateMachineBehaviour& runner) = 0;

private:
    void chooseRunner();
};

}  // namespace StateMachine::Action

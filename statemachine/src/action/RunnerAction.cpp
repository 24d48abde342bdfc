/*
 * Base for actions that work on another state machine: OnEnter finds a runner on the target object
 * and hands it to the derived class through act.
 */
#include "statemachine/action/RunnerAction.h"

#include "engine/GameObject.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Action {

void RunnerAction::describe(NodeInfo<RunnerAction>& t) {
    t.base<GameObjectAction>();
    t.field("group", &RunnerAction::group);
}

void RunnerAction::chooseRunner() {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g) return;
    auto runners = g->getComponents<StateMachineBehaviour>();
    if (runners.empty()) return;
    // The first runner is the fallback, kept when it is the only one or no group matches. With
    // groups 1, 2, 2 and 2 wanted, the second runner is chosen.
    behaviour = runners.front();
    if (runners.size() < 2) return;
    int wanted = group ? group->Value() : 0;
    for (auto* r : runners)
        if (r->group == wanted) {
            behaviour = r;
            return;
        }
}

void RunnerAction::OnEnter() {
    GameObjectAction::OnEnter();
    if (!enabled) return;
    chooseRunner();
    if (behaviour) act(*behaviour);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::RunnerAction)

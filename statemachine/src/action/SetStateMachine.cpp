/*
 * Replaces the graph run by another object's state machine with one loaded from a file, when the
 * state is entered.
 */
#include "statemachine/action/SetStateMachine.h"

#include "engine/GameObject.h"
#include "statemachine/GraphFile.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Action {

void SetStateMachine::describe(NodeInfo<SetStateMachine>& t) {
    t.base<GameObjectAction>();
    t.field("_stateMachine", &SetStateMachine::_stateMachine);
}

void SetStateMachine::OnEnter() {
    GameObjectAction::OnEnter();
    // Tested after the base OnEnter, which gets the first chance to disable the action.
    if (!enabled) return;
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    auto* runner = g ? g->getComponent<StateMachineBehaviour>() : nullptr;
    if (!runner || !_stateMachine) return;
    auto graph = GraphFile::Load(_stateMachine->Value());
    // If loading yields nothing, the runner keeps its present graph.
    if (graph) runner->SetStateMachine(std::move(graph));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetStateMachine)

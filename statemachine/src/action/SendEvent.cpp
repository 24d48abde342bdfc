/*
 * Sends one named event to every state machine on the target object, whatever its group, unlike
 * RunnerAction, which picks one.
 */
#include "statemachine/action/SendEvent.h"

#include "engine/GameObject.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Action {

void SendEvent::describe(NodeInfo<SendEvent>& t) {
    t.base<GameObjectAction>();
    t.field("_event", &SendEvent::_event);
}

void SendEvent::OnEnter() {
    GameObjectAction::OnEnter();
    if (!enabled) return;
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g) return;
    // Copied before the loop, so a receiver that changes the variable cannot alter the name for
    // the rest.
    std::string name = _event ? _event->Value() : std::string();
    for (auto* r : g->getComponents<StateMachineBehaviour>()) r->SendEvent(name);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SendEvent)

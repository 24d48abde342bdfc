/*
 * Marks a scene object to survive level loads, then finishes.
 */
#include "statemachine/action/DontDestroyOnLoad.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void DontDestroyOnLoad::describe(NodeInfo<DontDestroyOnLoad>& t) {
    t.base<GameObjectAction>();
    t.field("target", &DontDestroyOnLoad::target);
}

void DontDestroyOnLoad::OnEnter() {
    // The base OnEnter must run first, since enabled is tested straight after it; when that is
    // false the method leaves without calling Finish.
    GameObjectAction::OnEnter();
    if (!enabled) return;
    // A null scene object skips the marking but still reaches Finish.
    if (engine::GameObject* g = sceneObjectOf(gameObject.get())) engine::World::current().dontDestroyOnLoad(g);
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::DontDestroyOnLoad)

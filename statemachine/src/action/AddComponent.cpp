/*
 * Makes sure a game object has a component of the named class and stores a reference to it, all on
 * entering the state.
 */
#include "statemachine/action/AddComponent.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/PlexaTools.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void AddComponent::describe(NodeInfo<AddComponent>& t) {
    t.base<GameObjectAction>();
    t.field("target", &AddComponent::target);
    t.field("className", &AddComponent::className);
    t.field("store", &AddComponent::store);
}

void AddComponent::OnEnter() {
    GameObjectAction::OnEnter();
    // The base's OnEnter can leave the action disabled; it then stops here without finishing.
    if (!enabled) return;
    const std::string name = valueOf(className);
    if (name.empty()) return disableForEmptyText(*this, "className");
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    const engine::TypeDesc* type = PlexaTools::GetType(name);
    engine::Component* c = g && type ? componentOfType(*g, *type) : nullptr;
    // A component already present is reused, so entering the state again adds no second one.
    // Without an object or type, c stays null and store gets an empty reference.
    if (!c && g && type) c = g->addComponent(*type);
    writeTo(this->store, engine::Ref<engine::Object>(c));
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::AddComponent)

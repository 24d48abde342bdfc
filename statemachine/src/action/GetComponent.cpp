/*
 * Resolves a class name to a type, looks for a component of that type on the given object and
 * stores a reference to it.
 */
#include "statemachine/action/GetComponent.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/PlexaTools.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetComponent::describe(NodeInfo<GetComponent>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("target", &GetComponent::target);
    t.field("className", &GetComponent::className);
    t.field("store", &GetComponent::store);
}

// Returns requireText's verdict on className.
bool GetComponent::Prepare(engine::GameObject& /*self*/) {
    return requireText(*this, valueOf(className), "className");
}

void GetComponent::Act(engine::GameObject& self) {
    const engine::TypeDesc* type = PlexaTools::GetType(valueOf(className));
    // An unknown class name gives a null type, so the lookup is skipped and null is stored. The
    // store is therefore written either way, replacing an earlier result.
    writeTo(this->store, engine::Ref<engine::Object>(type ? componentOfType(self, *type) : nullptr));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetComponent)

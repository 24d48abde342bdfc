/*
 * Switches a behaviour, found by class name on the given object, on or off according to value.
 */
#include "statemachine/action/Enabled.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Enabled::describe(NodeInfo<Enabled>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("className", &Enabled::className);
    t.field("value", &Enabled::value);
}

bool Enabled::Prepare(engine::GameObject& /*self*/) {
    return requireText(*this, valueOf(className), "className");
}

void Enabled::Act(engine::GameObject& self) {
    // The lookup is repeated on each Act and its result kept in behaviour. A component that is not
    // a Behaviour makes the cast give null, and the switch is then skipped.
    behaviour = engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(scriptComponentOf(self, valueOf(className))));
    if (behaviour) behaviour->setEnabled(valueOf(value));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Enabled)

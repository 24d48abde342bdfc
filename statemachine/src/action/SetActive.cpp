/*
 * Switches the object passed to Act on or off. The value is read at each run, so a changed
 * variable takes effect the next time.
 */
#include "statemachine/action/SetActive.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetActive::describe(NodeInfo<SetActive>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("value", &SetActive::value);
}

void SetActive::Act(engine::GameObject& self) {
    self.setActive(valueOf(value));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetActive)

/*
 * Puts the object passed to Act on the given layer. Only that object is addressed here; this code
 * does not walk its children.
 */
#include "statemachine/action/SetLayer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetLayer::describe(NodeInfo<SetLayer>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("layer", &SetLayer::layer);
}

void SetLayer::Act(engine::GameObject& self) {
    self.setLayer(valueOf(layer));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetLayer)

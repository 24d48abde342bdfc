/*
 * Places the object handed to Act under the transform of whatever target resolves to. The target
 * is looked up again on each Act, and one that yields no object passes a null parent.
 */
#include "statemachine/action/Parent.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Parent::describe(NodeInfo<Parent>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("target", &Parent::target);
}

void Parent::Act(engine::GameObject& self) {
    engine::GameObject* parent = sceneObjectOf(target.get());
    self.transform()->setParent(parent ? parent->transform() : nullptr);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Parent)

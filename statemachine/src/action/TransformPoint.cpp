/*
 * Converts a point from the target object's local space to world space and stores it, using the
 * transform as it is at the time of each Act.
 */
#include "statemachine/action/TransformPoint.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void TransformPoint::describe(NodeInfo<TransformPoint>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("position", &TransformPoint::position);
    t.field("store", &TransformPoint::store);
}

void TransformPoint::Act(engine::GameObject& self) {
    writeTo(this->store, self.transform()->transformPoint(valueOf(position)));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::TransformPoint)

/*
 * Stores the Euler angles of the given object's transform, read afresh on each Act.
 */
#include "statemachine/action/GetEulerAngles.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetEulerAngles::describe(NodeInfo<GetEulerAngles>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("store", &GetEulerAngles::store);
}

void GetEulerAngles::Act(engine::GameObject& self) {
    // The angles are written as the transform returns them, with no wrapping or rounding.
    writeTo(this->store, self.transform()->eulerAngles());
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetEulerAngles)

/*
 * Stores how many children the given object's transform reports.
 */
#include "statemachine/action/GetChildCount.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetChildCount::describe(NodeInfo<GetChildCount>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("store", &GetChildCount::store);
}

void GetChildCount::Act(engine::GameObject& self) {
    // The cast fixes the stored type at 32 bits. This is the count DestroyChildren loops over, so
    // it covers direct children.
    writeTo(this->store, static_cast<int32_t>(self.transform()->childCount()));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetChildCount)

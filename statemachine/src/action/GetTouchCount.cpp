/*
 * Stores the number of touches the input reports, reading it anew each time Act runs, so the field
 * follows fingers coming and going.
 */
#include "statemachine/action/GetTouchCount.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetTouchCount::describe(NodeInfo<GetTouchCount>& t) {
    t.base<EveryFrameAction>();
    t.field("store", &GetTouchCount::store);
}

void GetTouchCount::Act() { writeTo(store, engine::World::current().input().touchCount()); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetTouchCount)

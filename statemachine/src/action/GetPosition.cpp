/*
 * Stores an object's position as a whole vector and, where fields are given for them, as single
 * axes.
 */
#include "statemachine/action/GetPosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetPosition::describe(NodeInfo<GetPosition>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("store", &GetPosition::store);
    t.field("x", &GetPosition::x);
    t.field("y", &GetPosition::y);
    t.field("z", &GetPosition::z);
}

void GetPosition::Act(engine::GameObject& self) {
    writeTo(this->store, self.transform()->position());
    // With a store present, the axes are read back from it after the write, so they match what it
    // holds; otherwise they come from the transform.
    const engine::Vec3 p = this->store ? this->store->Value() : self.transform()->position();
    if (given(x)) x->SetValue(p.x);
    if (given(y)) y->SetValue(p.y);
    if (given(z)) z->SetValue(p.z);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetPosition)

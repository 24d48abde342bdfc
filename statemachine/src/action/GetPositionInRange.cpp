/*
 * Stores a random point near the object without moving the object itself.
 */
#include "statemachine/action/GetPositionInRange.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetPositionInRange::describe(NodeInfo<GetPositionInRange>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("range", &GetPositionInRange::range);
    t.field("setY", &GetPositionInRange::setY);
    t.field("store", &GetPositionInRange::store);
}

void GetPositionInRange::Act(engine::GameObject& self) {
    engine::RandomStream& random = engine::Random::stream("graph-transform");
    const float r = valueOf(range);
    engine::Vec3 p = self.transform()->position();
    // The axes are drawn separately, so the points fill a square or box, not a circle: with range
    // 2 and x at 10, x lands between 8 and 12.
    p.x += random.range(-r, r);
    // With setY off, y stays exact and one number fewer is drawn from the stream.
    if (valueOf(setY)) p.y += random.range(-r, r);
    p.z += random.range(-r, r);
    writeTo(this->store, p);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetPositionInRange)

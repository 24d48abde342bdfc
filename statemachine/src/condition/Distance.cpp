/*
 * Compares the distance between an object and a second point with a value. The second point comes
 * from another object or from a fixed position.
 */
#include "statemachine/condition/Distance.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void Distance::describe(NodeInfo<Distance>& t) {
    t.base<StateCondition>();
    t.field("first", &Distance::first);
    t.field("secondPosition", &Distance::secondPosition);
    t.field("second", &Distance::second);
    t.field("comparer", &Distance::comparer);
    t.field("value", &Distance::value);
}

void Distance::OnEnter() { requireObject(*this, first.get(), "first"); }

engine::Vec3 Distance::secondPoint() const {
    // The position is the fallback. A second object that is set and can be resolved replaces it;
    // if that object is gone, the position is used again, or a default Vec3 if none was given.
    engine::Vec3 p = secondPosition ? secondPosition->Value() : engine::Vec3{};
    if (second && !second->isNone)
        if (engine::GameObject* g = sceneObjectOf(second.get())) p = g->transform()->position();
    return p;
}

bool Distance::Validate() {
    engine::GameObject* from = sceneObjectOf(first.get());
    if (!from || !value || !isKnownComparer(comparer)) return false;
    float d = engine::Vec3::distance(from->transform()->position(), secondPoint());
    return compare(comparer, d, value->Value());
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::Distance)

/*
 * Moves the target object to a position, either in one jump or by easing towards it.
 */
#include "statemachine/action/SetPosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetPosition::describe(NodeInfo<SetPosition>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("position", &SetPosition::position);
    t.field("smooth", &SetPosition::smooth);
}

void SetPosition::Act(engine::GameObject& self) {
    engine::Transform* t = self.transform();
    const float smoothing = valueOf(smooth);
    const engine::Vec3 p = valueOf(position);
    if (smoothing == 0) return t->setPosition(p);
    // With smooth 5 and a 0.02 s frame, k is 0.1, so a tenth of the remaining gap closes. The
    // clamp stops a long frame from overshooting.
    const float k = engine::clamp01(static_cast<float>(engine::Time::deltaTime()) * smoothing);
    t->setPosition(engine::Vec3::lerp(t->position(), p, k));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetPosition)

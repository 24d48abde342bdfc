/*
 * Eases the object's rotation toward the given Euler angles by spherical interpolation, starting
 * each time from the current rotation.
 */
#include "statemachine/action/SetEulerAngles.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetEulerAngles::describe(NodeInfo<SetEulerAngles>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("eulerAngles", &SetEulerAngles::eulerAngles);
    t.field("smooth", &SetEulerAngles::smooth);
}

void SetEulerAngles::Act(engine::GameObject& self) {
    engine::Transform* t = self.transform();
    // The clamp prevents overshoot: smooth 5 at 0.02 gives 0.1, while 100 gives 2, cut to 1, which
    // reaches the goal at once.
    const float k = engine::clamp01(static_cast<float>(engine::Time::deltaTime()) * valueOf(smooth));
    t->setRotation(engine::Quat::slerp(t->rotation(), engine::Quat::euler(valueOf(eulerAngles)), k));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetEulerAngles)

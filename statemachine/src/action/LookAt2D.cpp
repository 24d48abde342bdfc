/*
 * Rotates an object about the z axis so that its x axis points at the target.
 */
#include "statemachine/action/LookAt2D.h"

#include <cmath>
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void LookAt2D::describe(NodeInfo<LookAt2D>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("target", &LookAt2D::target);
}

bool LookAt2D::Prepare(engine::GameObject& self) {
    // Only the object itself is refused as target. A missing one passes, and Act does nothing
    // until it is there.
    if (sceneObjectOf(target.get()) != &self) return true;
    enabled = false;
    return false;
}

void LookAt2D::Act(engine::GameObject& self) {
    engine::GameObject* other = sceneObjectOf(target.get());
    if (!other) return;
    const engine::Vec3 d = other->transform()->position() - self.transform()->position();
    // atan2 gives radians and the factor turns them into degrees: an offset of (1, 1) gives 45.
    self.transform()->setRotation(engine::Quat::euler(0, 0, std::atan2(d.y, d.x) * 57.29578f));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::LookAt2D)

#include "statemachine/condition/LineOfSight.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void LineOfSight::describe(NodeInfo<LineOfSight>& t) {
    t.base<StateCondition>();
    t.field("gameObject", &LineOfSight::gameObject);
    t.field("target", &LineOfSight::target);
    t.field("angle", &LineOfSight::angle);
    t.field("offset", &LineOfSight::offset);
    t.field("equals", &LineOfSight::equals);
    t.field("layerMask", &LineOfSight::layerMask);
}
void LineOfSight::OnEnter() { if (requireObject(*this, gameObject.get(), "gameObject")) requireObject(*this, target.get(), "target"); }

bool LineOfSight::sees(engine::GameObject& self, engine::GameObject& seen) const {
    engine::Vec3 p = self.transform()->position(), q = seen.transform()->position();
    engine::Vec3 to = q - p, fwd = self.transform()->forward();
    float lengths = to.magnitude() * fwd.magnitude();
    if (lengths <= 0) return false;
    float cosine = std::clamp(engine::Vec3::dot(to, fwd) / lengths, -1.0f, 1.0f);
    float degrees = std::acos(cosine) * 57.29578f;
    if (!angle || !(degrees < angle->Value() / 2)) return false;
    engine::Vec3 shift = offset ? offset->Value() : engine::Vec3::zero();
    engine::RaycastHit hit;
    if (!engine::Physics::linecast(p + shift, q + shift, hit, layerMask)) return false;
    return hit.gameObject() == &seen;
}

bool LineOfSight::Validate() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    engine::GameObject* seen = sceneObjectOf(target.get());
    if (!self || !seen || !equals) return false;
    return sees(*self, *seen) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::LineOfSight)

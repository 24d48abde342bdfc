#include "statemachine/action/navmeshagent/GetAngularVelocity.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void GetAngularVelocity::describe(NodeInfo<GetAngularVelocity>& t) {
    t.base<NavMeshAgentAction>();
    t.field("responseTime", &GetAngularVelocity::responseTime);
    t.field("store", &GetAngularVelocity::store);
    t.field("everyFrame", &GetAngularVelocity::everyFrame);
}

void GetAngularVelocity::apply() {
    engine::Transform* t = agent->gameObject()->transform();
    engine::Vec3 d = agent->desiredVelocity(), f = t->forward();
    float a = 0;
    if (d.sqrMagnitude() > 0) {
        float lengths = d.magnitude() * f.magnitude();
        float cosine = lengths > 0 ? std::clamp(engine::Vec3::dot(f, d) / lengths, -1.0f, 1.0f) : 1.0f;
        float sign = engine::Vec3::dot(engine::Vec3::cross(f, d), t->up()) < 0 ? -1.0f : 1.0f;
        a = sign * std::acos(cosine);
    }
    if (store) store->SetValue(a / (responseTime ? responseTime->Value() : 0.0f));
}

void GetAngularVelocity::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void GetAngularVelocity::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::GetAngularVelocity)

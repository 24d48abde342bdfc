/*
 * Chooses the nearest tagged object that lies within a given angle of the source's forward
 * direction. The angle is measured to either side, so a limit of 45 accepts a cone 90 degrees
 * wide.
 */
#include "statemachine/action/FindAngleClosest.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"

#include <cmath>
#include <limits>

namespace StateMachine::Action {

namespace {

// The unsigned angle between two directions, in degrees; 0 when either is zero.
float degreesBetween(engine::Vec3 a, engine::Vec3 b) {
    // Neither vector needs normalising, because atan2 uses just the ratio. For (0,0,1) and (1,0,1)
    // both across and along are 1, giving 45 degrees.
    float across = engine::Vec3::cross(a, b).magnitude();
    float along = engine::Vec3::dot(a, b);
    // Opposite directions have a negative along, so they pass this test and come out as 180.
    if (across == 0 && along >= 0) return 0;
    return std::atan2(across, along) * engine::kRad2Deg;
}

}  // namespace

void FindAngleClosest::describe(NodeInfo<FindAngleClosest>& t) {
    t.base<NearestTargetAction>();
    t.field("angle", &FindAngleClosest::angle);
}

engine::GameObject* FindAngleClosest::search(engine::GameObject& source, const std::string& tag) {
    const engine::Vec3 from = source.transform()->position();
    const engine::Vec3 facing = source.transform()->forward();
    // A missing angle means 0, leaving just objects straight ahead or at the source's own
    // position.
    const float widest = angle ? angle->Value() : 0.0f;
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (engine::GameObject* g : engine::GameObject::findGameObjectsWithTag(tag)) {
        if (!g->activeSelf() || g == &source) continue;
        engine::Vec3 towards = g->transform()->position() - from;
        if (degreesBetween(facing, towards) > widest) continue;
        // Squared distance keeps the same order without a square root.
        float d = towards.sqrMagnitude();
        if (d < bestDistance) {
            best = g;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::FindAngleClosest)

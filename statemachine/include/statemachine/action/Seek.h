#pragma once
// Chases `target` with `gameObject`'s navigation-mesh agent: at entry (on the mesh) it clears
// the path, sets speed, turning speed and stopping distance, enables the agent and heads for the
// target; at every step it heads for the target's current position again. A destroyed target
// leaves the last position read. Never finishes.
#include "engine/Math.h"
#include "engine/Object.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace StateMachine::Action {

class Seek : public StateAction {
public:
    static void describe(NodeInfo<Seek>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> angularSpeed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> stoppingDistance = std::make_unique<FloatParameter>();
    // Runtime, kept across entries.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> mTarget;
    engine::Vec3 lastTargetPosition;

    void OnEnter() override;
    void OnUpdate() override;

private:
    engine::Vec3 targetPosition();
};

}  // namespace StateMachine::Action

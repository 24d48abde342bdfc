#pragma once
// Runs from `target` with `gameObject`'s navigation-mesh agent: at entry it sets speed and
// turning speed, enables the agent and heads for a point 5 units straight away from the target;
// at every step, once the target is nearer than `fleedDistance`, it picks such a point anew.
// A target destroyed while the state runs stops the agent and disables the action with a
// warning. Never finishes.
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

class Flee : public StateAction {
public:
    static void describe(NodeInfo<Flee>& t);
    // How far each flee point lies from the agent.
    static constexpr float kFleeStep = 5.0f;

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> angularSpeed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> fleedDistance = std::make_unique<FloatParameter>();
    // Runtime, kept across entries.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> mTarget;

    void OnEnter() override;
    void OnUpdate() override;

private:
    engine::Vec3 fleePoint() const;
    // False (and the action disabled) once the target is gone.
    bool targetAlive();
};

}  // namespace StateMachine::Action

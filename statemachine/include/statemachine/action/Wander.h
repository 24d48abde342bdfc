#pragma once
// Roams with `gameObject`'s navigation-mesh agent: at entry it sets speed and turning speed,
// enables the agent and heads for the next point; at every step, once less than `threshold` of
// the path is left, it heads for the next point again. Without a start position ("Don't Use")
// the next point lies `wanderDistance` ahead, turned at random by up to `turnRate`; with one it
// is a random point near the start, pushed out to at least `wanderDistance` from the agent.
// Draws come from the stream "wander". Never finishes.
#include "engine/Math.h"
#include "engine/Object.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/Vector3Parameter.h"

namespace engine {
class NavMeshAgent;
}

namespace StateMachine::Action {

class Wander : public StateAction {
public:
    static void describe(NodeInfo<Wander>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> startPosition = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> angularSpeed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> threshold = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> wanderDistance = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> turnRate = std::make_unique<FloatParameter>();
    engine::Ref<engine::NavMeshAgent> agent;  // runtime

    void OnEnter() override;
    void OnUpdate() override;

private:
    engine::Vec3 nextPoint() const;
};

}  // namespace StateMachine::Action

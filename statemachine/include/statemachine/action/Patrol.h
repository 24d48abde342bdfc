#pragma once
// Walks `gameObject`'s navigation-mesh agent round the direct children of `waypointRoot`, in
// child order. At entry the waypoints are read and the nearest one (the first of equally near
// ones) becomes the current one; at entry and at every step, once the agent has a path (or
// none) with less than `threshold` left, it heads for the next waypoint. A root without
// children disables the action with a warning. Never finishes.
#include "engine/Math.h"
#include "engine/Object.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

#include <vector>

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace StateMachine::Action {

class Patrol : public StateAction {
public:
    static void describe(NodeInfo<Patrol>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> angularSpeed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> threshold = std::make_unique<FloatParameter>();
    std::unique_ptr<ObjectParameter> waypointRoot = std::make_unique<ObjectParameter>();
    // Runtime, kept across entries.
    engine::Ref<engine::NavMeshAgent> agent;
    std::vector<engine::Vec3> waypoints;
    engine::Ref<engine::Transform> root;
    int waypointIndex = 0;

    void OnEnter() override;
    void OnUpdate() override;

private:
    int nearestWaypoint() const;
    void patrolStep();
};

}  // namespace StateMachine::Action

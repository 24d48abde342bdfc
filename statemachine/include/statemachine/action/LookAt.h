#pragma once
// Turns the scene object so its forward axis points at `target` (with `inY`, at the target's
// point at the object's own height, so it stays upright), `worldUp` as the up hint (straight up
// when it is zero or not given). A none target disables the action with a warning, the object
// itself silently.
#include "engine/Object.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/GameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace engine {
class Transform;
}

namespace StateMachine::Action {

class LookAt : public GameObjectAction {
public:
    static void describe(NodeInfo<LookAt>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> worldUp = std::make_unique<Vector3Parameter>();
    std::unique_ptr<BoolParameter> inY = std::make_unique<BoolParameter>();
    bool everyFrame = false;
    // Runtime.
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> targetTransform;

    void OnEnter() override;
    // Turns nothing once either object is gone.
    void OnUpdate() override;

private:
    void aim();
};

}  // namespace StateMachine::Action

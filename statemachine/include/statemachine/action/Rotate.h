#pragma once
// At every step (none at entry) turns the object by the Euler angles `eulerAngles` (degrees),
// times the frame time when `deltaTime` is true, about its own axes (`space` 1) or the world axes (0).
// Nothing happens at a step after the object has been destroyed. Never finishes.
#include "engine/Transform.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/GameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Rotate : public GameObjectAction {
public:
    static void describe(NodeInfo<Rotate>& t);

    std::unique_ptr<Vector3Parameter> eulerAngles = std::make_unique<Vector3Parameter>();
    engine::Space space = engine::Space::World;
    std::unique_ptr<BoolParameter> deltaTime = std::make_unique<BoolParameter>();
    engine::Ref<engine::Transform> transform;  // runtime

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace StateMachine::Action

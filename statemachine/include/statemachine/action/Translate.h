#pragma once
// At every step (none at entry) moves the object by `translation`, times the frame time when
// `deltaTime` is true, along its own axes (`space` 1) or the world axes (0).
// Nothing happens at a step after the object has been destroyed. Never finishes.
#include "engine/Transform.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/GameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Translate : public GameObjectAction {
public:
    static void describe(NodeInfo<Translate>& t);

    std::unique_ptr<Vector3Parameter> translation = std::make_unique<Vector3Parameter>();
    engine::Space space = engine::Space::World;
    std::unique_ptr<BoolParameter> deltaTime = std::make_unique<BoolParameter>();

    void OnUpdate() override;
};

}  // namespace StateMachine::Action

#pragma once
// Hands `direction` (own axes with `space` Self) times `speed` to the controller's simple move,
// which applies gravity itself, at every step.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/Vector3Parameter.h"

namespace engine {
class CharacterController;
}

namespace StateMachine::Action {

class SimpleMove : public StateAction {
public:
    static void describe(NodeInfo<SimpleMove>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> direction = std::make_unique<Vector3Parameter>();
    engine::Space space = engine::Space::World;
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    engine::Ref<engine::CharacterController> controller;  // runtime

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace StateMachine::Action

#pragma once
// Moves `gameObject` through its character controller at every step: `direction` (in the
// object's own axes with `space` Self) times `speed`, over the last frame's time. With
// `useGravity` a grounded controller is pressed down by 0.9, an airborne one falls with gravity
// on top of its current vertical speed, and a set `jump` adds `jumpSpeed` once and is cleared.
// Never finishes while it has a controller.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/Vector3Parameter.h"

namespace engine {
class CharacterController;
}

namespace StateMachine::Action {

class Move : public StateAction {
public:
    static void describe(NodeInfo<Move>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> direction = std::make_unique<Vector3Parameter>();
    engine::Space space = engine::Space::World;
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> useGravity = std::make_unique<BoolParameter>();
    std::unique_ptr<BoolParameter> jump = std::make_unique<BoolParameter>();
    std::unique_ptr<FloatParameter> jumpSpeed = std::make_unique<FloatParameter>();
    engine::Ref<engine::CharacterController> controller;  // runtime

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace StateMachine::Action

#pragma once
// At every step eases the object's rotation towards looking at `target` (or, without one, at
// `position`; the origin when that field holds no parameter), by the spherical fraction
// `speed` x frame time; with `inY` it looks level, at its own height.
// Nothing happens at a step after the object has been destroyed. Never finishes.
#include "engine/Math.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/GameObjectAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class SmoothLookAt : public GameObjectAction {
public:
    static void describe(NodeInfo<SmoothLookAt>& t);

    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> inY = std::make_unique<BoolParameter>();
    engine::Quat lastRotation;     // runtime
    engine::Quat desiredRotation;  // runtime

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace StateMachine::Action

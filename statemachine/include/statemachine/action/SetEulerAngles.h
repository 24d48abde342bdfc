#pragma once
// Turns the object from its world rotation towards that of `eulerAngles` (degrees) by the
// fraction frame time x `smooth` (clamped to [0, 1]); a `smooth` of 0 leaves it as it is.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class SetEulerAngles : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<SetEulerAngles>& t);

    std::unique_ptr<Vector3Parameter> eulerAngles = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> smooth = std::make_unique<FloatParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

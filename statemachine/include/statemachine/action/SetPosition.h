#pragma once
// Places the object at the world point `position`: exactly when `smooth` is 0, else the fraction
// frame time x `smooth` (clamped to [0, 1]) of the way from where it is.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class SetPosition : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<SetPosition>& t);

    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> smooth = std::make_unique<FloatParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

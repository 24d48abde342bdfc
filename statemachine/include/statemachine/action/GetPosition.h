#pragma once
// Writes the object's world position into `store`, then each of `x`, `y`, `z` that is given
// receives its component, read back from `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class GetPosition : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetPosition>& t);

    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> x = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> y = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> z = std::make_unique<FloatParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

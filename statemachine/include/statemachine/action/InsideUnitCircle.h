#pragma once
// Writes a uniformly random point inside the unit circle, times `radius`, into `store` (stream
// "graph-values").
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector2Parameter.h"

namespace StateMachine::Action {

class InsideUnitCircle : public EveryFrameAction {
public:
    static void describe(NodeInfo<InsideUnitCircle>& t);

    std::unique_ptr<FloatParameter> radius = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector2Parameter> store = std::make_unique<Vector2Parameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

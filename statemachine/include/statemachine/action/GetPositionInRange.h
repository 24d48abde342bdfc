#pragma once
// Writes the object's world position moved by uniform random numbers in [-`range`, `range`]
// into `store`, drawn for x, y (only with `setY`; 0 otherwise) and z in that order (stream
// "graph-transform").
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class GetPositionInRange : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetPositionInRange>& t);

    std::unique_ptr<FloatParameter> range = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> setY = std::make_unique<BoolParameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

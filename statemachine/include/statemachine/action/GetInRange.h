#pragma once
// Writes `initialPosition` moved by uniform random numbers in [-`range`, `range`] into `store`,
// drawn for x, y (only with `setY`; y is kept otherwise) and z in that order (stream "graph-values").
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class GetInRange : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetInRange>& t);

    std::unique_ptr<Vector3Parameter> initialPosition = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> range = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> setY = std::make_unique<BoolParameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

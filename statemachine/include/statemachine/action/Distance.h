#pragma once
// Writes the distance between the points `a` and `b` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Distance : public EveryFrameAction {
public:
    static void describe(NodeInfo<Distance>& t);

    std::unique_ptr<Vector3Parameter> a = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> b = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

/*
 * Reduces a 3-vector to one float, such as (3, 4, 0) to 5, with the work done in Act and no entry
 * check of its own.
 */
#pragma once
// Writes the length of `vector` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Magnitude : public EveryFrameAction {
public:
    static void describe(NodeInfo<Magnitude>& t);

    std::unique_ptr<Vector3Parameter> vector = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

/*
 * Vector subtraction as a state-machine action, run through the base class's virtual Act.
 */
#pragma once
// Writes `a` - `b` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Subtract : public EveryFrameAction {
public:
    static void describe(NodeInfo<Subtract>& t);

    // Operand order sets the sign: (5, 2, 0) less (1, 2, 3) gives (4, 0, -3), the vector from `b`
    // to `a`.
    std::unique_ptr<Vector3Parameter> a = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> b = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

/*
 * Scales a 3-vector by a single float, the same factor for x, y and z: (1, 2, 3) with `a` at 2
 * gives (2, 4, 6).
 */
#pragma once
// Writes `vector` x `a` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Multiply : public EveryFrameAction {
public:
    static void describe(NodeInfo<Multiply>& t);

    std::unique_ptr<Vector3Parameter> vector = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> a = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    // The one override here, so this class adds no entry check through Prepare.
    void Act() override;
};

}  // namespace StateMachine::Action

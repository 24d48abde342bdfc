#pragma once
// The device's acceleration vector, into `store` (the game's devices report none: (0, 0, 0)).
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class GetAcceleration : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetAcceleration>& t);

    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action

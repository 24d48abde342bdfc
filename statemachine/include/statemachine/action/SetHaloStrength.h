#pragma once
// The size of light halos (`strength`). With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetHaloStrength : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetHaloStrength>& t);

    std::unique_ptr<FloatParameter> strength = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action

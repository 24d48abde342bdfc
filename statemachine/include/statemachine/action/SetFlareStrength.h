#pragma once
// The intensity of lens flares (`strength`). With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetFlareStrength : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetFlareStrength>& t);

    std::unique_ptr<FloatParameter> strength = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action

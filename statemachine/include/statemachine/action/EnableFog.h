#pragma once
// Fog on or off (`value`). With `everyFrame` again at every step.
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"

namespace StateMachine::Action {

class EnableFog : public EveryFrameAction {
public:
    static void describe(NodeInfo<EnableFog>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action

#pragma once
// The ambient light colour (`color`). With `everyFrame` again at every step.
#include "statemachine/ColorParameter.h"
#include "statemachine/EveryFrameAction.h"

namespace StateMachine::Action {

class SetAmbientLight : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetAmbientLight>& t);

    std::unique_ptr<ColorParameter> color = std::make_unique<ColorParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action

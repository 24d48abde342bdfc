#pragma once
// Starts the source's clip after `delay` seconds (at once for 0); a new entry starts it again.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class Play : public AudioSourceAction {
public:
    static void describe(NodeInfo<Play>& t);

    std::unique_ptr<FloatParameter> delay = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

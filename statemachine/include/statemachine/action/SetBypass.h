/*
 * Apply takes no arguments, so the flags reach it through the members, one parameter for each
 * switch.
 */
#pragma once
// Sets the three bypass switches of the source.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action {

class SetBypass : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetBypass>& t);

    // Separate parameters let each switch be bound on its own; all three exist from construction.
    std::unique_ptr<BoolParameter> bypassEffects = std::make_unique<BoolParameter>();
    std::unique_ptr<BoolParameter> bypassListenerEffects = std::make_unique<BoolParameter>();
    std::unique_ptr<BoolParameter> bypassReverbZones = std::make_unique<BoolParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

/*
 * Carries a bool parameter over to an audio source, through an entry override and the Apply hook
 * it fills for its base.
 */
#pragma once
// Sets the source's mute flag.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action {

class Mute : public AudioSourceAction {
public:
    static void describe(NodeInfo<Mute>& t);

    std::unique_ptr<BoolParameter> mute = std::make_unique<BoolParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

/*
 * OnEnter is the entry hook, while Apply takes no arguments and so gets the factor through the
 * dopplerLevel member.
 */
#pragma once
// Sets the source's Doppler factor.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetDopplerLevel : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetDopplerLevel>& t);

    std::unique_ptr<FloatParameter> dopplerLevel = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

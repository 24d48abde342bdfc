#pragma once
// Sets whether the source ignores the listener's volume.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action {

class IgnoreListenerVolume : public AudioSourceAction {
public:
    static void describe(NodeInfo<IgnoreListenerVolume>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

#pragma once
// Sets whether the source keeps playing while the listener is paused.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action {

class IgnoreListenerPause : public AudioSourceAction {
public:
    static void describe(NodeInfo<IgnoreListenerPause>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

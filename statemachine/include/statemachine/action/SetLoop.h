#pragma once
// Sets whether the source loops its clip.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action {

class SetLoop : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetLoop>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

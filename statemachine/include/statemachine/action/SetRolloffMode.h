#pragma once
// Sets how the sound fades with distance: 0 logarithmic, 1 linear, 2 custom.
#include "statemachine/action/AudioSourceAction.h"

namespace StateMachine::Action {

class SetRolloffMode : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetRolloffMode>& t);

    int mode = 0;

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

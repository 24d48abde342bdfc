#pragma once
// Stops the source and its one-shots.
#include "statemachine/action/AudioSourceAction.h"

namespace StateMachine::Action {

class Stop : public AudioSourceAction {
public:
    static void describe(NodeInfo<Stop>& t);

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

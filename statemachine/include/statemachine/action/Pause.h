#pragma once
// Pauses the source. Never finishes.
#include "statemachine/action/AudioSourceAction.h"

namespace StateMachine::Action {

class Pause : public AudioSourceAction {
public:
    static void describe(NodeInfo<Pause>& t);

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

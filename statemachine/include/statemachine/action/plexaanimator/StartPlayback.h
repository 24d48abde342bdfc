#pragma once
// Puts the animator into playback of its recording, once per entry.
// Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"

namespace StateMachine::Action::PlexaAnimator {

class StartPlayback : public AnimatorAction {
public:
    static void describe(NodeInfo<StartPlayback>& t);

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator

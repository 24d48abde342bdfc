#pragma once
// Ends the animator's playback, once per entry.
// Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"

namespace StateMachine::Action::PlexaAnimator {

class StopPlayback : public AnimatorAction {
public:
    static void describe(NodeInfo<StopPlayback>& t);

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator

#pragma once
// Starts the animator's recorder with room for `frameCount` frames, once per entry.
// Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class StartRecording : public AnimatorAction {
public:
    static void describe(NodeInfo<StartRecording>& t);

    std::unique_ptr<IntParameter> frameCount = std::make_unique<IntParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator

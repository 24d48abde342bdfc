#pragma once
// Stops the recorder, once per entry, and writes its start and stop times (-1 each without
// a recording).
// Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class StopRecording : public AnimatorAction {
public:
    static void describe(NodeInfo<StopRecording>& t);

    std::unique_ptr<FloatParameter> recorderStartTime = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> recorderStopTime = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator

#pragma once
// A fixed capture rate, at entry: every frame then lasts 1 / `framerate` seconds whatever the
// real time; 0 turns it off. Does not finish.
#include "statemachine/IntParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetCaptureFramerate : public StateAction {
public:
    static void describe(NodeInfo<SetCaptureFramerate>& t);

    std::unique_ptr<IntParameter> framerate = std::make_unique<IntParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action

#pragma once
// Gives the source a clip drawn uniformly from `clips` (audio paths; stream "graph-audio") and
// starts it after `delay` seconds. An empty list disables the action with a warning.
#include <string>
#include <vector>
#include "statemachine/FloatParameter.h"
#include "statemachine/action/AudioSourceAction.h"

namespace StateMachine::Action {

class PlayRandom : public AudioSourceAction {
public:
    static void describe(NodeInfo<PlayRandom>& t);

    std::vector<std::string> clips = {};
    std::unique_ptr<FloatParameter> delay = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action

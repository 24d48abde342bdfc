#pragma once
// Writes `curve` at the time since entry into `store`: at entry its value at 0, then at every
// step at the wall-clock time since entry (`realTime`) or at the sum of the steps' frame times.
// Finishes at the first step whose time reaches the last key; a curve without keys finishes at entry.
#include "engine/AnimationCurve.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class AnimateFloat : public StateAction {
public:
    static void describe(NodeInfo<AnimateFloat>& t);

    engine::AnimationCurve curve = {};
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> realTime = std::make_unique<BoolParameter>();
    float startTime = 0;    // runtime
    float currentTime = 0;  // runtime
    float endTime = 0;      // runtime

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace StateMachine::Action

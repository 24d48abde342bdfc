#pragma once
// Lets a state end after `time` seconds of game time (scaled, so it runs faster with the battle
// speed and stands still at time scale 0): validates once the game time is past the deadline
// set at entry. With `remember` a deadline of an earlier entry that has not passed is kept.
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class ExitTime : public StateCondition {
public:
    static void describe(NodeInfo<ExitTime>& t);

    std::unique_ptr<FloatParameter> time = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> remember = std::make_unique<BoolParameter>();
    double exitTime = 0;  // runtime

    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition

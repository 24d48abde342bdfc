#pragma once
// Validates when the animator's bool parameter named `parameter` equals `equals`.
// False at a check where the animator has been destroyed since entry.
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/condition/plexaanimator/AnimatorCondition.h"

namespace StateMachine::Condition::PlexaAnimator {

class GetBool : public AnimatorCondition {
public:
    static void describe(NodeInfo<GetBool>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition::PlexaAnimator

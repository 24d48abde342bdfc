#pragma once
// Validates when the animator's float parameter named `parameter` relates to `value` as
// `comparer` says (every comparer rule).
// False at a check where the animator has been destroyed since entry.
#include "statemachine/FloatComparer.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/condition/plexaanimator/AnimatorCondition.h"

namespace StateMachine::Condition::PlexaAnimator {

class GetFloat : public AnimatorCondition {
public:
    static void describe(NodeInfo<GetFloat>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    FloatComparer comparer = FloatComparer::Less;
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition::PlexaAnimator

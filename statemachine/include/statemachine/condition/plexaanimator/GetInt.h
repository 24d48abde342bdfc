#pragma once
// Validates when the animator's integer parameter named `parameter` relates to `value` as
// `comparer` says (every comparer rule, exactly).
// False at a check where the animator has been destroyed since entry.
#include "statemachine/FloatComparer.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/condition/plexaanimator/AnimatorCondition.h"

namespace StateMachine::Condition::PlexaAnimator {

class GetInt : public AnimatorCondition {
public:
    static void describe(NodeInfo<GetInt>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    FloatComparer comparer = FloatComparer::Less;
    std::unique_ptr<IntParameter> value = std::make_unique<IntParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition::PlexaAnimator

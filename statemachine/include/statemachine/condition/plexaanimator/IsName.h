#pragma once
// Validates when the animator's current state on `layer` having the name (or full path) `state`
// equals `equals`.
// False at a check where the animator has been destroyed since entry.
#include "statemachine/BoolParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/condition/plexaanimator/AnimatorCondition.h"

namespace StateMachine::Condition::PlexaAnimator {

class IsName : public AnimatorCondition {
public:
    static void describe(NodeInfo<IsName>& t);

    std::unique_ptr<IntParameter> layer = std::make_unique<IntParameter>();
    std::unique_ptr<StringParameter> state = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition::PlexaAnimator

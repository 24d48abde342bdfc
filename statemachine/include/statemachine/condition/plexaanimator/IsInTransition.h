#pragma once
// Validates when the animator blending between two states on `layer` equals `equals`.
// False at a check where the animator has been destroyed since entry.
#include "statemachine/BoolParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/condition/plexaanimator/AnimatorCondition.h"

namespace StateMachine::Condition::PlexaAnimator {

class IsInTransition : public AnimatorCondition {
public:
    static void describe(NodeInfo<IsInTransition>& t);

    std::unique_ptr<IntParameter> layer = std::make_unique<IntParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition::PlexaAnimator

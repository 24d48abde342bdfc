#pragma once
// Sets the animator's integer parameter.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class SetInt : public AnimatorAction {
public:
    static void describe(NodeInfo<SetInt>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    std::unique_ptr<IntParameter> value = std::make_unique<IntParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator

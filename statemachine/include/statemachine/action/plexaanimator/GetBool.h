#pragma once
// Reads the animator's bool parameter into `store`.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class GetBool : public AnimatorAction {
public:
    static void describe(NodeInfo<GetBool>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator

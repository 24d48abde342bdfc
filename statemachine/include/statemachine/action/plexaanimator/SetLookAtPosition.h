#pragma once
// Sets the gaze target: `target`'s position when it is in use and holds a scene object,
// else `position`.
// Its work belongs to the inverse-kinematics pass, which the runner never calls: at entry it
// only finds the animator. Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::PlexaAnimator {

class SetLookAtPosition : public AnimatorAction {
public:
    static void describe(NodeInfo<SetLookAtPosition>& t);

    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();

    void OnAnimatorIK(int layer) override;
};

}  // namespace StateMachine::Action::PlexaAnimator

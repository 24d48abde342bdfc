/*
 * Asks the animator to bring a body part to a given position and rotation within a window of
 * normalized time, repeating the request on updates.
 */
#include "statemachine/action/plexaanimator/MatchTarget.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void MatchTarget::describe(NodeInfo<MatchTarget>& t) {
    t.base<AnimatorAction>();
    t.field("bodyPart", &MatchTarget::bodyPart);
    t.field("matchPosition", &MatchTarget::matchPosition);
    t.field("matchRotation", &MatchTarget::matchRotation);
    t.field("positionWeight", &MatchTarget::positionWeight);
    t.field("rotationWeight", &MatchTarget::rotationWeight);
    t.field("startNormalizedTime", &MatchTarget::startNormalizedTime);
    t.field("targetNormalizedTime", &MatchTarget::targetNormalizedTime);
}

void MatchTarget::Apply() {
    // The rotation variable holds Euler angles and is converted to a quaternion here. Times are
    // normalized to the animation's length, so 0.25 to 0.5 spans its second quarter, not seconds.
    animator->matchTarget(valueOf(matchPosition), engine::Quat::euler(valueOf(matchRotation)), bodyPart,
                          valueOf(positionWeight), valueOf(rotationWeight), valueOf(startNormalizedTime),
                          valueOf(targetNormalizedTime));
}

// With true, entry does not finish the action, which leaves OnUpdate to renew the request.
void MatchTarget::OnEnter() { EnterAndApply(true); }

void MatchTarget::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::MatchTarget)

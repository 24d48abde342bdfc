/*
 * Asks the animator to fade to a named state on a given layer, over a given duration.
 */
#include "statemachine/action/plexaanimator/CrossFade.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void CrossFade::describe(NodeInfo<CrossFade>& t) {
    t.base<AnimatorAction>();
    t.field("layer", &CrossFade::layer);
    t.field("stateName", &CrossFade::stateName);
    t.field("transitionDuration", &CrossFade::transitionDuration);
    t.field("everyFrame", &CrossFade::everyFrame);
}

void CrossFade::Apply() {
    // Fields are read at the moment of the call, so with everyFrame set a repeated request uses
    // the variables' current contents and is issued anew each time.
    animator->crossFade(valueOf(stateName), valueOf(transitionDuration), valueOf(layer));
}

void CrossFade::OnEnter() { EnterAndApply(everyFrame); }

void CrossFade::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::CrossFade)

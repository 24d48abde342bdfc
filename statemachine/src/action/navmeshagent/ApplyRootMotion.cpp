/*
 * On entry, finds the Animator on the agent's object and keeps it in animator, or disables the
 * action with a warning when there is none.
 */
#include "statemachine/action/navmeshagent/ApplyRootMotion.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void ApplyRootMotion::describe(NodeInfo<ApplyRootMotion>& t) {
    t.base<NavMeshAgentAction>();
    t.field("value", &ApplyRootMotion::value);
}

void ApplyRootMotion::OnEnter() {
    NavMeshAgentAction::OnEnter();
    // The base entry runs first and can leave the action disabled; stopping here keeps agent from
    // being used then.
    if (!enabled) return;
    animator = agent->gameObject()->getComponent<engine::Animator>();
    if (animator) return;
    enabled = false;
    ELOG_WARN("Missing Component! {} requires the Animator component on the GameObject. Action disabled!", FullTypeName());
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::ApplyRootMotion)

#pragma once
// Base of the conditions that read the navigation agent of `gameObject`. At entry the object is
// checked and its agent kept in `agent`; a none object or a missing agent disables the
// condition with its warning.
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateCondition.h"

namespace engine {
class NavMeshAgent;
}

namespace StateMachine::Condition {

class AgentCondition : public StateCondition {
public:
    static void describe(NodeInfo<AgentCondition>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    engine::NavMeshAgent* agent = nullptr;  // runtime: fetched at entry

    void OnEnter() override;

protected:
    AgentCondition() = default;
    // The object check and the agent fetch; false when they disabled the condition.
    bool fetchAgent();
    // The agent while its object lives; none once it is gone.
    engine::NavMeshAgent* liveAgent() const;
};

}  // namespace StateMachine::Condition

#pragma once
// Of the active scene objects tagged `tag`, the nearest one other than the source whose path
// from the source's navigation-mesh agent is accepted: with `isPathTarget` a path that is not
// partial (complete or invalid), without it only a partial one. A path is computed for every
// candidate. A source without an agent disables the action.
#include "engine/Object.h"
#include "statemachine/action/NearestTargetAction.h"

namespace engine {
class NavMeshAgent;
}

namespace StateMachine::Action {

class FindClosestPath : public NearestTargetAction {
public:
    static void describe(NodeInfo<FindClosestPath>& t);

    bool isPathTarget = false;
    engine::Ref<engine::NavMeshAgent> agent;  // runtime: looked up at every entry

    engine::GameObject* search(engine::GameObject& source, const std::string& tag) override;

protected:
    bool prepare(engine::GameObject& source) override;
};

}  // namespace StateMachine::Action

#pragma once
// Of the active scene objects tagged `tag`, in the engine's order: a candidate nearer than the
// best so far, other than the source, is taken when a draw from [0, 1] is above 0.5 (drawn only
// then); the last one taken is the target, or none.
#include "statemachine/action/NearestTargetAction.h"

namespace StateMachine::Action {

class FindClosestRandom : public NearestTargetAction {
public:
    static void describe(NodeInfo<FindClosestRandom>& t);
    engine::GameObject* search(engine::GameObject& source, const std::string& tag) override;
};

}  // namespace StateMachine::Action

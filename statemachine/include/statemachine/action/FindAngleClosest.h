#pragma once
// Of the active scene objects tagged `tag` that lie within `angle` degrees of the source's
// forward direction (measured towards the candidate from the source), the nearest one other
// than the source; none when no candidate qualifies.
#include "statemachine/FloatParameter.h"
#include "statemachine/action/NearestTargetAction.h"

namespace StateMachine::Action {

class FindAngleClosest : public NearestTargetAction {
public:
    static void describe(NodeInfo<FindAngleClosest>& t);

    std::unique_ptr<FloatParameter> angle = std::make_unique<FloatParameter>();

    engine::GameObject* search(engine::GameObject& source, const std::string& tag) override;
};

}  // namespace StateMachine::Action

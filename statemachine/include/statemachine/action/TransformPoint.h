#pragma once
// Writes `position` taken from the object's local space to world space (position, rotation and
// scale) into `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class TransformPoint : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<TransformPoint>& t);

    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

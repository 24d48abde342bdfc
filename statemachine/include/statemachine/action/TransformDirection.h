#pragma once
// Writes `direction` turned from the object's own axes to the world's (rotation only) into `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class TransformDirection : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<TransformDirection>& t);

    std::unique_ptr<Vector3Parameter> direction = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

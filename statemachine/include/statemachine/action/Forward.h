#pragma once
// Writes the object's forward axis in world space into `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Forward : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<Forward>& t);

    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

#pragma once
// Writes the object's up axis in world space into `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Up : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<Up>& t);

    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

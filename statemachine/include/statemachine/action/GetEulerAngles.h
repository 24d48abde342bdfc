#pragma once
// Writes the object's world rotation as Euler angles in degrees into `store`.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class GetEulerAngles : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetEulerAngles>& t);

    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

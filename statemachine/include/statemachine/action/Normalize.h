#pragma once
// Writes `vector` at unit length into `store` (the zero vector for one too short to normalise).
#include "statemachine/EveryFrameAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Normalize : public EveryFrameAction {
public:
    static void describe(NodeInfo<Normalize>& t);

    std::unique_ptr<Vector3Parameter> vector = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action

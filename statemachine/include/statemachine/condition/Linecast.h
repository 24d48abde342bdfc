#pragma once
// Validates when the segment from `start` to `end` hitting a collider on the layers of `layerMask`
// equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/Vector3Parameter.h"
#include "statemachine/StateCondition.h"
#include <cstdint>
namespace StateMachine::Condition {

class Linecast : public StateCondition {
public:
    static void describe(NodeInfo<Linecast>& t);

    std::unique_ptr<Vector3Parameter> start = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> end = std::make_unique<Vector3Parameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();
    uint32_t layerMask = 0xFFFFFFFFu;


    bool Validate() override;
};

}  // namespace StateMachine::Condition

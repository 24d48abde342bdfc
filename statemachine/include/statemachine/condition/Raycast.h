#pragma once
// Validates when a ray from `origin` along `direction`, at most `distance` long, hitting a collider on the
// layers of `layerMask` equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"
#include "statemachine/StateCondition.h"
#include <cstdint>
namespace StateMachine::Condition {

class Raycast : public StateCondition {
public:
    static void describe(NodeInfo<Raycast>& t);

    std::unique_ptr<Vector3Parameter> origin = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> direction = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> distance = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();
    uint32_t layerMask = 0xFFFFFFFFu;


    bool Validate() override;
};

}  // namespace StateMachine::Condition

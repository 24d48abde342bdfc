#pragma once
// Validates when some collider on the layers of `layerMask` overlapping the sphere at `position` with
// `radius` equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"
#include "statemachine/StateCondition.h"
#include <cstdint>
namespace StateMachine::Condition {

class CheckSphere : public StateCondition {
public:
    static void describe(NodeInfo<CheckSphere>& t);

    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> radius = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();
    uint32_t layerMask = 0xFFFFFFFFu;


    bool Validate() override;
};

}  // namespace StateMachine::Condition

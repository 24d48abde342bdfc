#pragma once
// Validates when `target` being seen from `gameObject` equals `equals`: strictly less than half of
// `angle` degrees off the forward direction, and the first hit of the segment between the two
// positions (both moved by `offset`) on the layers of `layerMask` reported as `target` itself (a
// child collider counts only through a rigid body on the target).
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"
#include "statemachine/StateCondition.h"
#include <cstdint>
namespace engine {
class GameObject;
}

namespace StateMachine::Condition {

class LineOfSight : public StateCondition {
public:
    static void describe(NodeInfo<LineOfSight>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> angle = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> offset = std::make_unique<Vector3Parameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();
    uint32_t layerMask = 0xFFFFFFFFu;

private:
    bool sees(engine::GameObject& self, engine::GameObject& seen) const;

public:
    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition

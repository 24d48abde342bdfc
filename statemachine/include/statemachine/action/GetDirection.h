#pragma once
// Writes the way from the object to `target`, d = the target's world position less the object's:
// `normalized` d at unit length, `magnitude` its length, `direction` d itself, `x`, `y`, `z` its
// components. A step without the target writes nothing.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class GetDirection : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetDirection>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> normalized = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> magnitude = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> direction = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> x = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> y = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> z = std::make_unique<FloatParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action

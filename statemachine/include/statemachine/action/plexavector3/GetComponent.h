#pragma once
// Writes the three parts of `vector` into `x`, `y` and `z`, in that order.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::PlexaVector3 {

class GetComponent : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetComponent>& t);

    std::unique_ptr<Vector3Parameter> vector = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> x = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> y = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> z = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::PlexaVector3

#pragma once
// Writes the unsigned angle between `from` and `to`, in degrees, into `store` (a zero vector
// gives 90).
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::PlexaVector3 {

class Angle : public EveryFrameAction {
public:
    static void describe(NodeInfo<Angle>& t);

    std::unique_ptr<Vector3Parameter> from = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> to = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::PlexaVector3

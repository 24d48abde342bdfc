/*
 * Supplies only the work of one step, in Act; the base EveryFrameAction decides when that runs.
 */
#pragma once
// Writes (x, y, z) into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::PlexaVector3 {

class Construct : public EveryFrameAction {
public:
    static void describe(NodeInfo<Construct>& t);

    // Inputs and output are allocated with the action, so no pointer here is null right after
    // construction.
    std::unique_ptr<FloatParameter> x = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> y = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> z = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::PlexaVector3

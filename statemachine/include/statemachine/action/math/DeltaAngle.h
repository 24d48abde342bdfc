#pragma once
// Writes the shortest signed turn in degrees from `current` to `target` into `store`:
// the difference reduced into [0, 360), less 360 above 180, so it lies in (-180, 180].
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class DeltaAngle : public EveryFrameAction {
public:
    static void describe(NodeInfo<DeltaAngle>& t);

    std::unique_ptr<FloatParameter> current = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> target = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math

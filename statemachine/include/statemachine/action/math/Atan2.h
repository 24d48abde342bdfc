#pragma once
// Writes the angle of the point (`x`, `y`) in radians, -pi to pi, into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Atan2 : public EveryFrameAction {
public:
    static void describe(NodeInfo<Atan2>& t);

    std::unique_ptr<FloatParameter> y = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> x = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math

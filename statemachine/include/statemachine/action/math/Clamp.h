#pragma once
// Writes `min` when `value` is below it, else `max` when `value` is above that, else
// `value`, into `store` (so with `min` above `max`, `min` wins below it and `max` everywhere else).
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Clamp : public EveryFrameAction {
public:
    static void describe(NodeInfo<Clamp>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> min = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> max = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math

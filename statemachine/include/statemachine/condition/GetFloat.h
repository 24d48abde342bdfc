#pragma once
// Validates when `parameter` compared with `value` by `comparer` holds; an unknown comparer
// never holds (and reads nothing).
#include "statemachine/FloatParameter.h"
#include "statemachine/FloatComparer.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class GetFloat : public StateCondition {
public:
    static void describe(NodeInfo<GetFloat>& t);

    std::unique_ptr<FloatParameter> parameter = std::make_unique<FloatParameter>();
    FloatComparer comparer = FloatComparer::Less;
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition

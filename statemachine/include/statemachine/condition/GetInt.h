#pragma once
// Validates when `parameter` compared with `value` by `comparer` holds; an unknown comparer
// never holds (and reads nothing).
#include "statemachine/IntParameter.h"
#include "statemachine/FloatComparer.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class GetInt : public StateCondition {
public:
    static void describe(NodeInfo<GetInt>& t);

    std::unique_ptr<IntParameter> parameter = std::make_unique<IntParameter>();
    FloatComparer comparer = FloatComparer::Less;
    std::unique_ptr<IntParameter> value = std::make_unique<IntParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition

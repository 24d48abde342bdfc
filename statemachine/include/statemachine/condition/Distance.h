#pragma once
// Compares the distance from `first` to a second point with `value` by `comparer`, by every rule
// of FloatComparer (Equal approximate). The second point is `second`'s position when that field
// is in use and holds an object, else `secondPosition` (the origin when that field holds no
// parameter). A none `first` at entry disables the condition.
#include "statemachine/FloatComparer.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateCondition.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Condition {

class Distance : public StateCondition {
public:
    static void describe(NodeInfo<Distance>& t);

    std::unique_ptr<ObjectParameter> first = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> secondPosition = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> second = std::make_unique<ObjectParameter>();
    FloatComparer comparer = FloatComparer::Less;
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    void OnEnter() override;
    // False once `first` is gone.
    bool Validate() override;

private:
    engine::Vec3 secondPoint() const;
};

}  // namespace StateMachine::Condition

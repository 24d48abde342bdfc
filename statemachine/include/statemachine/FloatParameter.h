#pragma once
// A 32-bit float. Bound, it reads the resolved parameter's value of whatever kind as a float
// and writes through an integer parameter's value (rounded half to even) or into a float one.
#include "statemachine/NamedParameter.h"

namespace StateMachine {

class FloatParameter : public NamedParameter {
public:
    static constexpr ParameterKind Kind = ParameterKind::Float;
    FloatParameter() : NamedParameter(Kind) {}
    std::unique_ptr<NamedParameter> Clone() const override;
    engine::Value Boxed() override { return engine::Value(Value()); }

    float Value() const;
    void SetValue(float v);
    operator float() const { return Value(); }
    float Stored() const { return value_; }

private:
    float value_ = 0;
};

}  // namespace StateMachine

#pragma once
// A 32-bit integer. Bound, it reads the resolved parameter's value of whatever kind as an
// integer (floats round half to even, bools give 1 or 0, texts are parsed) and writes through
// a float parameter's value or into an integer parameter.
#include "statemachine/NamedParameter.h"

#include <cstdint>

namespace StateMachine {

class IntParameter : public NamedParameter {
public:
    static constexpr ParameterKind Kind = ParameterKind::Int;
    IntParameter() : NamedParameter(Kind) {}
    std::unique_ptr<NamedParameter> Clone() const override;
    engine::Value Boxed() override { return engine::Value(Value()); }

    int32_t Value() const;
    void SetValue(int32_t v);
    operator int32_t() const { return Value(); }
    int32_t Stored() const { return value_; }

private:
    int32_t value_ = 0;
};

}  // namespace StateMachine

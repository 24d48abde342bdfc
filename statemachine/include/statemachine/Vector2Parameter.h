#pragma once
// Two floats. Bound, it reads a 2-vector parameter and writes through a 2-vector's value or
// into a 3-vector's value as (x, y, 0).
#include "engine/Math.h"
#include "statemachine/NamedParameter.h"

namespace StateMachine {

class Vector2Parameter : public NamedParameter {
public:
    static constexpr ParameterKind Kind = ParameterKind::Vector2;
    Vector2Parameter() : NamedParameter(Kind) {}
    std::unique_ptr<NamedParameter> Clone() const override;
    engine::Value Boxed() override { return engine::Value(Value()); }

    engine::Vec2 Value() const;
    void SetValue(engine::Vec2 v);
    engine::Vec2 Stored() const { return value_; }

private:
    friend class Vector3Parameter;
    engine::Vec2 value_;
};

}  // namespace StateMachine

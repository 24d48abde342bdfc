#pragma once
// Three floats. Bound to a 2-vector it reads (x, y, 0) and writes only x and y; otherwise it
// reads and writes a 3-vector parameter's stored value.
#include "engine/Math.h"
#include "statemachine/NamedParameter.h"

namespace StateMachine {

class Vector3Parameter : public NamedParameter {
public:
    static constexpr ParameterKind Kind = ParameterKind::Vector3;
    Vector3Parameter() : NamedParameter(Kind) {}
    std::unique_ptr<NamedParameter> Clone() const override;
    engine::Value Boxed() override { return engine::Value(Value()); }

    engine::Vec3 Value() const;
    void SetValue(engine::Vec3 v);
    engine::Vec3 Stored() const { return value_; }

private:
    friend class Vector2Parameter;
    engine::Vec3 value_;
};

}  // namespace StateMachine

#pragma once
// A text. Bound, it reads the text form of the resolved parameter's value of whatever kind and
// writes into a text parameter.
#include "statemachine/NamedParameter.h"

namespace StateMachine {

class StringParameter : public NamedParameter {
public:
    static constexpr ParameterKind Kind = ParameterKind::String;
    StringParameter() : NamedParameter(Kind) {}
    std::unique_ptr<NamedParameter> Clone() const override;
    engine::Value Boxed() override { return engine::Value(Value()); }

    std::string Value() const;
    void SetValue(const std::string& v);
    const std::string& Stored() const { return value_; }

private:
    std::string value_;
};

}  // namespace StateMachine

#pragma once
// A list of values. None until first read; a read that finds no list creates an empty one and
// keeps it where it was missing. Writes share the list (as a reference).
#include "statemachine/NamedParameter.h"

#include <vector>

namespace StateMachine {

using ValueList = std::vector<engine::Value>;

class ListParameter : public NamedParameter {
public:
    static constexpr ParameterKind Kind = ParameterKind::List;
    ListParameter() : NamedParameter(Kind) {}
    std::unique_ptr<NamedParameter> Clone() const override;
    engine::Value Boxed() override;

    const std::shared_ptr<ValueList>& Value();
    void SetValue(std::shared_ptr<ValueList> v);
    const std::shared_ptr<ValueList>& Stored() const { return value_; }

private:
    std::shared_ptr<ValueList> value_;
};

}  // namespace StateMachine

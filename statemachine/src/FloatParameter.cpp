#include "statemachine/FloatParameter.h"

#include "Conversions.h"
#include "statemachine/IntParameter.h"

namespace StateMachine {

std::unique_ptr<NamedParameter> FloatParameter::Clone() const {
    auto c = std::make_unique<FloatParameter>();
    copyBaseTo(*c);
    c->value_ = value_;
    return c;
}

float FloatParameter::Value() const {
    NamedParameter* r = Resolve();
    if (!r) return value_;
    // A constant parameter of the same kind is read as it is; the rest converts its boxed value.
    if (r->kind() == Kind && r->isConstant) return static_cast<const FloatParameter*>(r)->value_;
    ChainGuard guard(*this);
    return toFloat(r->Boxed(), *this);
}

void FloatParameter::SetValue(float v) {
    value_ = v;
    NamedParameter* r = Resolve();
    if (!r) return;
    ChainGuard guard(*this);
    if (r->kind() == ParameterKind::Int)
        static_cast<IntParameter*>(r)->SetValue(roundToInt(v, *this));
    else
        expect<FloatParameter>(*r).value_ = v;
}

}  // namespace StateMachine

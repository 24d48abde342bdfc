#include "statemachine/IntParameter.h"

#include "Conversions.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine {

std::unique_ptr<NamedParameter> IntParameter::Clone() const {
    auto c = std::make_unique<IntParameter>();
    copyBaseTo(*c);
    c->value_ = value_;
    return c;
}

int32_t IntParameter::Value() const {
    NamedParameter* r = Resolve();
    if (!r) return value_;
    // A constant parameter of the same kind is read as it is; the rest converts its boxed value.
    if (r->kind() == Kind && r->isConstant) return static_cast<const IntParameter*>(r)->value_;
    ChainGuard guard(*this);
    return toInt(r->Boxed(), *this);
}

void IntParameter::SetValue(int32_t v) {
    value_ = v;
    NamedParameter* r = Resolve();
    if (!r) return;
    ChainGuard guard(*this);
    if (r->kind() == ParameterKind::Float)
        static_cast<FloatParameter*>(r)->SetValue(static_cast<float>(v));
    else
        expect<IntParameter>(*r).value_ = v;
}

}  // namespace StateMachine

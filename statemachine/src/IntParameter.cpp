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

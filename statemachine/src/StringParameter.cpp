/*
 * Holds a string that may stand for another parameter: reads turn the linked one's value into
 * text, and writes go to both.
 */
#include "statemachine/StringParameter.h"

#include "Conversions.h"

namespace StateMachine {

std::unique_ptr<NamedParameter> StringParameter::Clone() const {
    auto c = std::make_unique<StringParameter>();
    copyBaseTo(*c);
    c->value_ = value_;
    return c;
}

std::string StringParameter::Value() const {
    NamedParameter* r = Resolve();
    if (!r) return value_;
    ChainGuard guard(*this);
    return toText(r->Boxed());
}

void StringParameter::SetValue(const std::string& v) {
    // The own copy is updated first, so it holds the text even without a link.
    value_ = v;
    NamedParameter* r = Resolve();
    if (!r) return;
    ChainGuard guard(*this);
    expect<StringParameter>(*r).SetValue(v);
}

}  // namespace StateMachine

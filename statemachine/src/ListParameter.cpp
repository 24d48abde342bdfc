/*
 * Holds a shared list of values; a bound parameter reads and writes the list of the parameter that
 * Resolve finds.
 */
#include "statemachine/ListParameter.h"

namespace StateMachine {

std::unique_ptr<NamedParameter> ListParameter::Clone() const {
    auto c = std::make_unique<ListParameter>();
    copyBaseTo(*c);
    // Copies the list itself, so adding to the clone's list leaves the original's alone.
    if (value_) c->value_ = std::make_shared<ValueList>(*value_);
    return c;
}

engine::Value ListParameter::Boxed() { return engine::Value::ofStruct(Value()); }

const std::shared_ptr<ValueList>& ListParameter::Value() {
    NamedParameter* r = Resolve();
    ListParameter& holder = r ? expect<ListParameter>(*r) : *this;
    // An unset list is created on first reading, so the result is never null.
    if (!holder.value_) holder.value_ = std::make_shared<ValueList>();
    return holder.value_;
}

void ListParameter::SetValue(std::shared_ptr<ValueList> v) {
    // Its own copy is set too, even when bound.
    value_ = v;
    if (NamedParameter* r = Resolve()) expect<ListParameter>(*r).value_ = std::move(v);
}

}  // namespace StateMachine

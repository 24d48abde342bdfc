/*
 * Holds a 2D vector that may stand for another parameter; a write updates the own copy first and
 * then the linked one.
 */
#include "statemachine/Vector2Parameter.h"

#include "statemachine/Vector3Parameter.h"

namespace StateMachine {

std::unique_ptr<NamedParameter> Vector2Parameter::Clone() const {
    auto c = std::make_unique<Vector2Parameter>();
    copyBaseTo(*c);
    c->value_ = value_;
    return c;
}

engine::Vec2 Vector2Parameter::Value() const {
    NamedParameter* r = Resolve();
    return r ? expect<Vector2Parameter>(*r).value_ : value_;
}

void Vector2Parameter::SetValue(engine::Vec2 v) {
    value_ = v;
    NamedParameter* r = Resolve();
    if (!r) return;
    ChainGuard guard(*this);
    // A linked Vector3 parameter is written whole: (3, 4) arrives as (3, 4, 0), so its former z is
    // lost.
    if (r->kind() == ParameterKind::Vector2)
        static_cast<Vector2Parameter*>(r)->SetValue(v);
    else
        expect<Vector3Parameter>(*r).SetValue(engine::Vec3(v.x, v.y, 0));
}

}  // namespace StateMachine

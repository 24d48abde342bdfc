/*
 * Holds a 3D vector that may stand for another parameter, converting when that one is a Vector2.
 */
#include "statemachine/Vector3Parameter.h"

#include "statemachine/Vector2Parameter.h"

namespace StateMachine {

std::unique_ptr<NamedParameter> Vector3Parameter::Clone() const {
    auto c = std::make_unique<Vector3Parameter>();
    copyBaseTo(*c);
    c->value_ = value_;
    return c;
}

engine::Vec3 Vector3Parameter::Value() const {
    NamedParameter* r = Resolve();
    if (!r) return value_;
    if (r->kind() == ParameterKind::Vector2) {
        ChainGuard guard(*this);
        engine::Vec2 v = static_cast<Vector2Parameter*>(r)->Value();
        return engine::Vec3(v.x, v.y, 0);
    }
    return expect<Vector3Parameter>(*r).value_;
}

void Vector3Parameter::SetValue(engine::Vec3 v) {
    value_ = v;
    NamedParameter* r = Resolve();
    if (!r) return;
    ChainGuard guard(*this);
    // A Vector2 has no room for z: after writing (3, 4, 5), value_ keeps the 5, the linked
    // parameter gets (3, 4), and Value returns (3, 4, 0).
    if (r->kind() == ParameterKind::Vector2)
        static_cast<Vector2Parameter*>(r)->SetValue(engine::Vec2(v.x, v.y));
    else
        expect<Vector3Parameter>(*r).value_ = v;
}

}  // namespace StateMachine

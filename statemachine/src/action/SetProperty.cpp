/*
 * Sets a field on one of the target object's components, both chosen by name at run time. Prepare
 * demands the two names, then Act resolves them through binding_, finds the component on the
 * object, lets newValue pick the parameter that fits the field's kind, and calls the field's
 * setter. A failed lookup ends Act quietly without a write.
 */
#include "statemachine/action/SetProperty.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "statemachine/ListParameter.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetProperty::describe(NodeInfo<SetProperty>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("component", &SetProperty::component);
    t.field("property", &SetProperty::property);
    t.field("setInt", &SetProperty::setInt);
    t.field("setFloat", &SetProperty::setFloat);
    t.field("setString", &SetProperty::setString);
    t.field("setBool", &SetProperty::setBool);
    t.field("setObj", &SetProperty::setObj);
    t.field("setColor", &SetProperty::setColor);
    t.field("setVector3", &SetProperty::setVector3);
    t.field("setList", &SetProperty::setList);
}

bool SetProperty::Prepare(engine::GameObject& /*self*/) {
    return requireText(*this, component, "component") && requireText(*this, property, "property");
}

engine::Value SetProperty::newValue(const engine::FieldDesc& f) {
    if (f.isList) {
        // The list is copied, so the component gets its own container rather than the parameter's;
        // an unset list becomes an empty one.
        const auto& list = setList ? setList->Value() : nullptr;
        return engine::Value::ofStruct(list ? engine::ValueList(*list) : engine::ValueList());
    }
    switch (f.kind) {
        case engine::Value::Kind::Int: return engine::Value(int(valueOf(setInt)));
        case engine::Value::Kind::Float: return engine::Value(valueOf(setFloat));
        case engine::Value::Kind::Bool: return engine::Value(valueOf(setBool));
        case engine::Value::Kind::Text: return engine::Value(valueOf(setString));
        case engine::Value::Kind::Object: return engine::Value(valueOf(setObj));
        case engine::Value::Kind::Color: return engine::Value(valueOf(setColor));
        case engine::Value::Kind::Vec3: return engine::Value(valueOf(setVector3));
        // Kinds without a matching parameter give a none value, which Act takes as a reason not to
        // write.
        default: return {};
    }
}

void SetProperty::Act(engine::GameObject& self) {
    if (!binding_.resolve(component, property)) return;
    engine::Component* c = binding_.componentOn(self);
    if (!c) return;
    behaviour = engine::Ref<engine::Component>(c);
    const engine::FieldDesc& f = *binding_.field();
    if (!f.set) return;
    const engine::Value v = newValue(f);
    // Object fields are written even when the value is none, so an empty reference can still reach
    // the setter.
    if (!v.isNone() || f.kind == engine::Value::Kind::Object) f.set(c, v);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetProperty)

/*
 * Reads one field of a component, both given by name, and stores it in the output that fits its
 * type. Prepare checks the two names; Act resolves them, finds the component on the object and
 * picks the output from the field's description. The other outputs are left as they were.
 */
#include "statemachine/action/GetProperty.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "statemachine/ListParameter.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetProperty::describe(NodeInfo<GetProperty>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("component", &GetProperty::component);
    t.field("property", &GetProperty::property);
    t.field("storeInt", &GetProperty::storeInt);
    t.field("storeFloat", &GetProperty::storeFloat);
    t.field("storeString", &GetProperty::storeString);
    t.field("storeBool", &GetProperty::storeBool);
    t.field("storeObj", &GetProperty::storeObj);
    t.field("storeColor", &GetProperty::storeColor);
    t.field("storeVector3", &GetProperty::storeVector3);
    t.field("storeList", &GetProperty::storeList);
}

bool GetProperty::Prepare(engine::GameObject& /*self*/) {
    return requireText(*this, component, "component") && requireText(*this, property, "property");
}

void GetProperty::Act(engine::GameObject& self) {
    // Names that do not resolve, or an object without the component, end the call quietly and
    // leave the outputs unchanged.
    if (!binding_.resolve(component, property)) return;
    engine::Component* c = binding_.componentOn(self);
    if (!c) return;
    // The field pointer is dereferenced without a test, so this line must stay behind the
    // successful resolve above.
    const engine::FieldDesc& f = *binding_.field();
    const engine::Value v = f.get(c);
    // Lists must leave before the switch, whose cases dereference a single value of the described
    // kind.
    if (f.isList) {
        // The elements go into a new list, so the parameter does not share its container with the
        // value read here.
        if (const engine::ValueList* list = v.get<engine::ValueList>())
            if (storeList) storeList->SetValue(std::make_shared<ValueList>(*list));
        return;
    }
    switch (f.kind) {
        case engine::Value::Kind::Int: return writeTo(storeInt, *v.get<int>());
        case engine::Value::Kind::Float: return writeTo(storeFloat, *v.get<float>());
        case engine::Value::Kind::Bool: return writeTo(storeBool, *v.get<bool>());
        case engine::Value::Kind::Text: return writeTo(storeString, *v.get<std::string>());
        case engine::Value::Kind::Color: return writeTo(storeColor, *v.get<engine::Color>());
        case engine::Value::Kind::Vec3: return writeTo(storeVector3, *v.get<engine::Vec3>());
        default: return;
    }
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetProperty)

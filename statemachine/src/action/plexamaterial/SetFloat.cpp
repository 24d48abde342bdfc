/*
 * Sets a named float property on a material, with MaterialAction supplying the material and the
 * entry logic.
 */
#include "statemachine/action/plexamaterial/SetFloat.h"

#include "engine/render/Material.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaMaterial {

void SetFloat::describe(NodeInfo<SetFloat>& t) {
    t.base<MaterialAction>();
    t.field("value", &SetFloat::value);
    t.field("propertyName", &SetFloat::propertyName);
    t.field("everyFrame", &SetFloat::everyFrame);
}

// Both inputs are read again on each call, so repeated updates follow a changing value or property
// name; the lambda only borrows the two locals.
void SetFloat::Apply() {
    const float v = valueOf(value);
    const std::string p = valueOf(propertyName);
    ChangeMaterial([&](engine::Material& m) { m.setFloat(p, v); });
}

void SetFloat::OnEnter() { EnterAndApply(everyFrame); }

void SetFloat::OnUpdate() { Apply(); }

}  // namespace StateMachine::Action::PlexaMaterial

ENGINE_DESCRIBED(StateMachine::Action::PlexaMaterial::SetFloat)

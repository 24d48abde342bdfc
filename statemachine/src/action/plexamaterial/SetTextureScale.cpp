/*
 * Sets the texture scale of a named material property, on entry and again from OnUpdate, with
 * MaterialAction reaching the material.
 */
#include "statemachine/action/plexamaterial/SetTextureScale.h"

#include "engine/render/Material.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaMaterial {

void SetTextureScale::describe(NodeInfo<SetTextureScale>& t) {
    t.base<MaterialAction>();
    t.field("propertyName", &SetTextureScale::propertyName);
    t.field("scale", &SetTextureScale::scale);
    t.field("everyFrame", &SetTextureScale::everyFrame);
}

void SetTextureScale::Apply() {
    // The scale replaces the earlier one instead of multiplying it, so repeated updates with the
    // same input do not build up. The lambda borrows these locals.
    const engine::Vec2 s = valueOf(scale);
    const std::string p = valueOf(propertyName);
    ChangeMaterial([&](engine::Material& m) { m.setTextureScale(p, s); });
}

void SetTextureScale::OnEnter() { EnterAndApply(everyFrame); }

void SetTextureScale::OnUpdate() { Apply(); }

}  // namespace StateMachine::Action::PlexaMaterial

ENGINE_DESCRIBED(StateMachine::Action::PlexaMaterial::SetTextureScale)

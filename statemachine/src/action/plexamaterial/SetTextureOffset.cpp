/*
 * Sets the texture offset of a named material property, on entry and again from OnUpdate, with
 * MaterialAction reaching the material.
 */
#include "statemachine/action/plexamaterial/SetTextureOffset.h"

#include "engine/render/Material.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaMaterial {

void SetTextureOffset::describe(NodeInfo<SetTextureOffset>& t) {
    t.base<MaterialAction>();
    t.field("propertyName", &SetTextureOffset::propertyName);
    t.field("offset", &SetTextureOffset::offset);
    t.field("everyFrame", &SetTextureOffset::everyFrame);
}

void SetTextureOffset::Apply() {
    // Offset and name are read before the change, so the lambda works with one fixed pair of
    // values. The offset is set outright and not added to the earlier one.
    const engine::Vec2 o = valueOf(offset);
    const std::string p = valueOf(propertyName);
    ChangeMaterial([&](engine::Material& m) { m.setTextureOffset(p, o); });
}

void SetTextureOffset::OnEnter() { EnterAndApply(everyFrame); }

void SetTextureOffset::OnUpdate() { Apply(); }

}  // namespace StateMachine::Action::PlexaMaterial

ENGINE_DESCRIBED(StateMachine::Action::PlexaMaterial::SetTextureOffset)

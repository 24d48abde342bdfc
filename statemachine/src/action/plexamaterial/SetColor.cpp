/*
 * Sets a named color property on a material, with MaterialAction supplying the material and the
 * entry logic.
 */
#include "statemachine/action/plexamaterial/SetColor.h"

#include "engine/render/Material.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaMaterial {

void SetColor::describe(NodeInfo<SetColor>& t) {
    t.base<MaterialAction>();
    t.field("color", &SetColor::color);
    t.field("propertyName", &SetColor::propertyName);
    t.field("everyFrame", &SetColor::everyFrame);
}

void SetColor::Apply() {
    const engine::Color c = valueOf(color);
    const std::string p = valueOf(propertyName);
    // The lambda holds references to the locals p and c, so ChangeMaterial has to run it before
    // Apply returns and must not keep it for later.
    ChangeMaterial([&](engine::Material& m) { m.setColor(p, c); });
}

void SetColor::OnEnter() { EnterAndApply(everyFrame); }

void SetColor::OnUpdate() { Apply(); }

}  // namespace StateMachine::Action::PlexaMaterial

ENGINE_DESCRIBED(StateMachine::Action::PlexaMaterial::SetColor)

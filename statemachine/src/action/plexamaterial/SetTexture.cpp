/*
 * Sets a named texture property on a material; the texture is given as a string and handed to the
 * material in that form.
 */
#include "statemachine/action/plexamaterial/SetTexture.h"

#include "engine/render/Material.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaMaterial {

void SetTexture::describe(NodeInfo<SetTexture>& t) {
    t.base<MaterialAction>();
    t.field("texture", &SetTexture::texture);
    t.field("propertyName", &SetTexture::propertyName);
    t.field("everyFrame", &SetTexture::everyFrame);
}

void SetTexture::Apply() {
    const std::string tex = valueOf(texture);
    const std::string p = valueOf(propertyName);
    // The lambda refers to p and tex on this stack frame, so it is valid only while Apply is
    // running.
    ChangeMaterial([&](engine::Material& m) { m.setTexture(p, tex); });
}

void SetTexture::OnEnter() { EnterAndApply(everyFrame); }

void SetTexture::OnUpdate() { Apply(); }

}  // namespace StateMachine::Action::PlexaMaterial

ENGINE_DESCRIBED(StateMachine::Action::PlexaMaterial::SetTexture)

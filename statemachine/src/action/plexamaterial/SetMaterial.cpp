/*
 * Replaces the whole material, rather than one property of it, with the one the current world's
 * RenderWorld gives for a path.
 */
#include "statemachine/action/plexamaterial/SetMaterial.h"

#include "engine/render/Material.h"
#include "engine/World.h"
#include "engine/render/RenderWorld.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaMaterial {

void SetMaterial::describe(NodeInfo<SetMaterial>& t) {
    t.base<MaterialAction>();
    t.field("material", &SetMaterial::material);
    t.field("everyFrame", &SetMaterial::everyFrame);
}

void SetMaterial::Apply() {
    const std::string path = valueOf(material);
    // An empty path skips the lookup and passes null to ReplaceMaterial, which therefore has to
    // accept null as a replacement.
    ReplaceMaterial(path.empty() ? nullptr : engine::RenderWorld::of(engine::World::current()).material(path));
}

void SetMaterial::OnEnter() { EnterAndApply(everyFrame); }

void SetMaterial::OnUpdate() { Apply(); }

}  // namespace StateMachine::Action::PlexaMaterial

ENGINE_DESCRIBED(StateMachine::Action::PlexaMaterial::SetMaterial)

/*
 * Replaces the material with one drawn at random from a list. OnEnter does the first draw and
 * disables the action for an empty list; later updates draw again.
 */
#include "statemachine/action/plexamaterial/SetRandomMaterial.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::PlexaMaterial {

void SetRandomMaterial::describe(NodeInfo<SetRandomMaterial>& t) {
    t.base<MaterialAction>();
    t.field("materials", &SetRandomMaterial::materials);
    t.field("everyFrame", &SetRandomMaterial::everyFrame);
}

void SetRandomMaterial::Apply() {
    // OnUpdate calls Apply without looking at the list, so the empty case is caught here too,
    // before an index is drawn.
    if (materials.empty()) return;
    const int pick = engine::Random::stream("graph-material").range(0, static_cast<int>(materials.size()));
    ReplaceMaterial(engine::RenderWorld::of(engine::World::current()).material(materials[static_cast<size_t>(pick)].path));
}

// Spells out the entry steps because the list check has to come between the base lookup and the
// first Apply. With everyFrame off, one draw is made and the action finishes.
void SetRandomMaterial::OnEnter() {
    MaterialAction::OnEnter();
    if (!enabled) return;
    if (materials.empty()) {
        enabled = false;
        ELOG_INFO("SetRandomMaterial requires at least one meterial in the list. Action disabled!");
        return;
    }
    Apply();
    if (!everyFrame) Finish();
}

void SetRandomMaterial::OnUpdate() { Apply(); }

}  // namespace StateMachine::Action::PlexaMaterial

ENGINE_DESCRIBED(StateMachine::Action::PlexaMaterial::SetRandomMaterial)

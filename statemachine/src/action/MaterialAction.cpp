/*
 * Finds an object's renderer on entry and offers derived actions two ways to work on one of its
 * materials: change it in place or replace it. EnterAndApply joins the lookup, the derived Apply
 * and the finish. Both helpers do nothing without a renderer or with an index out of range.
 */
#include "statemachine/action/MaterialAction.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/StateMachine.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void MaterialAction::describe(NodeInfo<MaterialAction>& t) {
    t.base<StateAction>();
    t.field("gameObject", &MaterialAction::gameObject);
    t.field("index", &MaterialAction::index);
}

void MaterialAction::OnEnter() {
    // Dropping the old reference first keeps a failed lookup from leaving the renderer of an
    // earlier entry in use.
    renderer.reset();
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g) {
        enabled = false;
        ELOG_WARN("[{}]GameObject paramter in action {} is null. If you assigned the parameter in the same state, create a "
                  "new state, transition to it and execute this action. Action disabled!",
                  stateMachine ? stateMachine->name : std::string(), FullTypeName());
        return;
    }
    renderer = engine::Ref<engine::Renderer>(g->getComponent<engine::Renderer>());
    if (renderer) return;
    enabled = false;
    ELOG_WARN("Missing Component! {} requires the Renderer component on the GameObject. Action disabled!", FullTypeName());
}

void MaterialAction::EnterAndApply(bool keepRunning) {
    // The qualified name runs this lookup even when a derived class overrides OnEnter. A virtual
    // call would loop if that override calls EnterAndApply.
    MaterialAction::OnEnter();
    if (!enabled) return;
    Apply();
    if (!keepRunning) Finish();
}

void MaterialAction::ChangeMaterial(const std::function<void(engine::Material&)>& change) {
    if (!renderer) return;
    const int i = valueOf(index);
    if (i == 0) {
        if (auto m = renderer->material()) change(*m);
        return;
    }
    // Counting the shared materials lets a bad index return before the renderer's own copies are
    // asked for. With three materials, 1 and 2 pass.
    if (i < 1 || static_cast<size_t>(i) >= renderer->sharedMaterials().size()) return;
    // The renderer's own copies: changing one in place touches no other renderer.
    if (const auto& m = renderer->materials()[static_cast<size_t>(i)]) change(*m);
}

void MaterialAction::ReplaceMaterial(std::shared_ptr<engine::Material> m) {
    if (!renderer) return;
    const int i = valueOf(index);
    if (i == 0) {
        renderer->setMaterial(std::move(m));
        return;
    }
    if (i < 1 || static_cast<size_t>(i) >= renderer->sharedMaterials().size()) return;
    // The list is a local copy, so the new material reaches the renderer only through
    // setMaterials, with the other entries handed back as they were.
    std::vector<std::shared_ptr<engine::Material>> list = renderer->materials();
    list[static_cast<size_t>(i)] = std::move(m);
    renderer->setMaterials(std::move(list));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::MaterialAction)

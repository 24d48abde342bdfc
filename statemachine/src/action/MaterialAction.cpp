#include "statemachine/action/MaterialAction.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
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

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::MaterialAction)

/*
 * Finds a component by class name on an object or its descendants and stores the first hit, or
 * null when the type is unknown or nothing matches.
 */
#include "statemachine/action/GetComponentInChildren.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/PlexaTools.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetComponentInChildren::describe(NodeInfo<GetComponentInChildren>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("className", &GetComponentInChildren::className);
    t.field("store", &GetComponentInChildren::store);
}

namespace {
// Depth-first search that tries the object before its children. An inactive object ends its branch
// at once, so nothing beneath it is visited; FindChild, by contrast, goes on below inactive
// objects.
engine::Component* firstIn(engine::GameObject& g, const engine::TypeDesc& type) {
    if (!g.activeInHierarchy()) return nullptr;
    if (engine::Component* c = componentOfType(g, type)) return c;
    for (auto& child : g.children())
        if (engine::Component* c = firstIn(*child, type)) return c;
    return nullptr;
}
}  // namespace

bool GetComponentInChildren::Prepare(engine::GameObject& /*self*/) {
    return requireText(*this, valueOf(className), "className");
}

void GetComponentInChildren::Act(engine::GameObject& self) {
    const engine::TypeDesc* type = PlexaTools::GetType(valueOf(className));
    // The type test guards the dereference, and a starting object that is inactive also yields
    // null.
    writeTo(this->store, engine::Ref<engine::Object>(type ? firstIn(self, *type) : nullptr));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetComponentInChildren)

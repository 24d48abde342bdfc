/*
 * Searches an object and its descendants by name and stores the first match, or null if there is
 * none.
 */
#include "statemachine/action/FindChild.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void FindChild::describe(NodeInfo<FindChild>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("target", &FindChild::target);
    t.field("_name", &FindChild::_name);
    t.field("includeInactive", &FindChild::includeInactive);
    t.field("store", &FindChild::store);
}

namespace {
// Depth-first search that tests an object before its children, so the starting object can itself
// be the result. An inactive object is not returned unless includeInactive is set, but its
// children are still visited.
engine::GameObject* search(engine::GameObject& g, const std::string& name, bool includeInactive) {
    if (g.name() == name && (includeInactive || g.activeInHierarchy())) return &g;
    // A match deep under an earlier child beats a direct child listed later.
    for (auto& c : g.children())
        if (engine::GameObject* hit = search(*c, name, includeInactive)) return hit;
    return nullptr;
}
}  // namespace

void FindChild::Act(engine::GameObject& self) {
    writeTo(this->store, engine::Ref<engine::Object>(search(self, valueOf(_name), includeInactive)));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::FindChild)

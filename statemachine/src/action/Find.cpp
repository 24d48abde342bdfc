/*
 * Looks up an object by name and stores a reference to it, or a null reference when nothing
 * matches. The world's own lookup comes first, and a slower scan is the fallback.
 */
#include "statemachine/action/Find.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "statemachine/PlexaTools.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Find::describe(NodeInfo<Find>& t) {
    t.base<EveryFrameAction>();
    t.field("_name", &Find::_name);
    t.field("includeInactive", &Find::includeInactive);
    t.field("store", &Find::store);
}

void Find::Act() {
    const std::string wanted = valueOf(_name);
    engine::GameObject* found = engine::World::current().find(wanted);
    // The scan runs just when the first lookup failed and includeInactive is present and true.
    if (!found && includeInactive && includeInactive->Value())
        for (engine::GameObject* g : PlexaTools::FindAll(true))
            if (g->name() == wanted) {
                // The first exact name match wins, so duplicates depend on FindAll's order.
                found = g;
                break;
            }
    writeTo(this->store, engine::Ref<engine::Object>(found));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Find)

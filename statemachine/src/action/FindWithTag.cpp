/*
 * Looks up an object by tag in the current world and stores a reference to it, repeating the
 * search on each Act.
 */
#include "statemachine/action/FindWithTag.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void FindWithTag::describe(NodeInfo<FindWithTag>& t) {
    t.base<EveryFrameAction>();
    t.field("tag", &FindWithTag::tag);
    t.field("store", &FindWithTag::store);
}

// Returns requireText's verdict on the tag, which Act later reads again without checking.
bool FindWithTag::Prepare() {
    return requireText(*this, valueOf(tag), "tag");
}

void FindWithTag::Act() { writeTo(this->store, engine::Ref<engine::Object>(engine::World::current().findWithTag(valueOf(tag)))); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::FindWithTag)

/*
 * Creates a copy of one randomly picked entry of a list, places it by target, position and
 * rotation, and stores a reference to it. Prepare disables the action when the list is empty.
 */
#include "statemachine/action/InstantiateRandom.h"

#include "SpawnPlace.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void InstantiateRandom::describe(NodeInfo<InstantiateRandom>& t) {
    t.base<EveryFrameAction>();
    t.field("originals", &InstantiateRandom::originals);
    t.field("position", &InstantiateRandom::position);
    t.field("target", &InstantiateRandom::target);
    t.field("rotation", &InstantiateRandom::rotation);
    t.field("store", &InstantiateRandom::store);
}

bool InstantiateRandom::Prepare() {
    if (!originals.empty()) return true;
    enabled = false;
    ELOG_INFO("Could not execute {}, because the originlas list is empty. Action disabled!", FullTypeName());
    return false;
}

void InstantiateRandom::Act() {
    if (originals.empty()) return;
    // The pick is used directly as an index, so it relies on range leaving out its upper bound:
    // with three originals it must be 0, 1 or 2.
    const int pick = engine::Random::stream("graph-spawn").range(0, static_cast<int>(originals.size()));
    engine::GameObject* copy = engine::World::current().instantiate(originals[static_cast<size_t>(pick)].path);
    // An entry that yields no object is skipped without a log line, and the store keeps its
    // earlier value.
    if (!copy) return;
    placeCopy(*copy, target, position, rotation);
    writeTo(this->store, engine::Ref<engine::Object>(copy));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::InstantiateRandom)

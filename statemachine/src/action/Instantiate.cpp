/*
 * Copies a scene object, places the copy by target, position and rotation, and stores a reference
 * to it. Prepare disables the action when there is nothing to copy.
 */
#include "statemachine/action/Instantiate.h"

#include "SpawnPlace.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Instantiate::describe(NodeInfo<Instantiate>& t) {
    t.base<EveryFrameAction>();
    t.field("original", &Instantiate::original);
    t.field("position", &Instantiate::position);
    t.field("target", &Instantiate::target);
    t.field("rotation", &Instantiate::rotation);
    t.field("store", &Instantiate::store);
}

bool Instantiate::Prepare() {
    if (sceneObjectOf(original.get())) return true;
    enabled = false;
    ELOG_INFO("Could not execute {}, because the Object to instantiate is null. Action disabled!", FullTypeName());
    return false;
}

void Instantiate::Act() {
    engine::GameObject* from = sceneObjectOf(original.get());
    // The original is looked up again on each run, since it may have become null after Prepare;
    // then nothing is created and the store keeps its value.
    if (!from) return;
    engine::GameObject* copy = engine::World::current().instantiate(*from);
    placeCopy(*copy, target, position, rotation);
    // Storing comes last, so the reference leads to a copy already in place.
    writeTo(this->store, engine::Ref<engine::Object>(copy));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Instantiate)

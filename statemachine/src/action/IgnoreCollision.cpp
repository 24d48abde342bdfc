/*
 * Sets whether the colliders of two objects ignore each other. Prepare checks both objects and
 * keeps references to their colliders, which Act then uses without searching again. A missing
 * object or collider disables the action with a warning.
 */
#include "statemachine/action/IgnoreCollision.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void IgnoreCollision::describe(NodeInfo<IgnoreCollision>& t) {
    t.base<EveryFrameAction>();
    t.field("gameObject", &IgnoreCollision::gameObject);
    t.field("target", &IgnoreCollision::target);
    t.field("ignore", &IgnoreCollision::ignore);
}

namespace {
// Disables the node when the field leads to no scene object. The field itself may be null, in
// which case the warning carries an empty name.
bool present(Node& n, const ObjectParameter* field) {
    if (sceneObjectOf(field)) return true;
    n.enabled = false;
    ELOG_WARN("GameObject paramter {} in action {} is null. If you assigned the parameter in the same state, create a new "
              "state, transition to it and execute this action. Action disabled!",
              field ? field->Name() : std::string(), n.FullTypeName());
    return false;
}

void missingCollider(Node& n) {
    n.enabled = false;
    ELOG_WARN("Missing Component! {} requires the Collider component on the GameObject. Action disabled! If you added the "
              "component in the same state, create a new state to run this action.",
              n.FullTypeName());
}
}  // namespace

bool IgnoreCollision::Prepare() {
    // This test must come first, because the lookups below dereference both objects. It stops at
    // the first missing one, so a single warning is logged.
    if (!present(*this, gameObject.get()) || !present(*this, target.get())) return false;
    collider1 = engine::Ref<engine::Collider>(sceneObjectOf(gameObject.get())->getComponent<engine::Collider>());
    collider2 = engine::Ref<engine::Collider>(sceneObjectOf(target.get())->getComponent<engine::Collider>());
    // Both colliders are tested before returning, so two missing ones give two warnings.
    if (!collider1) missingCollider(*this);
    if (!collider2) missingCollider(*this);
    return collider1 && collider2;
}

void IgnoreCollision::Act() {
    // The ignore flag is read on each call, so a changed value is passed on the next time Act
    // runs.
    if (collider1 && collider2) engine::Physics::ignoreCollision(collider1.get(), collider2.get(), valueOf(ignore));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::IgnoreCollision)

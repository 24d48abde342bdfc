/*
 * Hands an object to the current world for destruction, together with a delay read at the time of
 * the call.
 */
#include "statemachine/action/Destroy.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Destroy::describe(NodeInfo<Destroy>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("target", &Destroy::target);
    t.field("delay", &Destroy::delay);
}

void Destroy::Act(engine::GameObject& self) {
    // Act works on the self object it is given, and the world takes charge of the delay.
    engine::World::current().destroy(&self, valueOf(delay));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Destroy)

/*
 * Expresses whether the named scene exists as a progress number: 1 when the world knows it and 0
 * when it does not, with nothing in between. Prepare checks the level name before Act is put to
 * use.
 */
#include "statemachine/action/GetStreamProgressForLevel.h"

#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetStreamProgressForLevel::describe(NodeInfo<GetStreamProgressForLevel>& t) {
    t.base<EveryFrameAction>();
    t.field("level", &GetStreamProgressForLevel::level);
    t.field("store", &GetStreamProgressForLevel::store);
}

bool GetStreamProgressForLevel::Prepare() { return requireNamed(*this, valueOf(level), "level name"); }

void GetStreamProgressForLevel::Act() {
    writeTo(store, engine::World::current().sceneExists(valueOf(level)) ? 1.0f : 0.0f);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetStreamProgressForLevel)

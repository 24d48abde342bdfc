/*
 * Deletes the settings entries that start with the graph prefix when the state is entered, leaving
 * keys outside that prefix in place.
 */
#include "statemachine/action/prefs/DeleteAll.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void DeleteAll::describe(NodeInfo<DeleteAll>& t) {
    t.base<StateAction>();
}

void DeleteAll::OnEnter() {
    Prefs::store().deleteAllStartingWith(kGraphKeyPrefix);
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::DeleteAll)

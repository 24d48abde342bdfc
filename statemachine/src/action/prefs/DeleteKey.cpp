/*
 * Deletes one graph entry from the settings store when the state is entered.
 */
#include "statemachine/action/prefs/DeleteKey.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void DeleteKey::describe(NodeInfo<DeleteKey>& t) {
    t.base<StateAction>();
    t.field("key", &DeleteKey::key);
}

void DeleteKey::OnEnter() {
    // The prefix is added first: the key "score" removes "graph.score", not an app entry named
    // "score".
    Prefs::store().deleteKey(storeKey(valueOf(key)));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::DeleteKey)

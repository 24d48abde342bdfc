/*
 * Stores whether the settings store has an entry for the prefixed key.
 */
#include "statemachine/action/prefs/HasKey.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void HasKey::describe(NodeInfo<HasKey>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &HasKey::key);
    t.field("store", &HasKey::store);
}

void HasKey::Act() {
    // A vector saved by SetVector3 isn't found under its bare key, only under "_x", "_y" or "_z".
    writeTo(store, Prefs::store().hasKey(storeKey(valueOf(key))));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::HasKey)

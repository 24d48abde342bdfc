/*
 * Reads a string from the settings store under the graph prefix and writes it to store.
 */
#include "statemachine/action/prefs/GetString.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void GetString::describe(NodeInfo<GetString>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &GetString::key);
    t.field("defaultValue", &GetString::defaultValue);
    t.field("store", &GetString::store);
}

void GetString::Act() {
    // Key and default are both evaluated on each Act, so a key that changes between runs reads a
    // different entry.
    writeTo(store, Prefs::store().getString(storeKey(valueOf(key)), valueOf(defaultValue)));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::GetString)

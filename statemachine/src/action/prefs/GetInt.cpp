/*
 * Reads an integer from the settings store under the graph prefix and writes it to store.
 */
#include "statemachine/action/prefs/GetInt.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void GetInt::describe(NodeInfo<GetInt>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &GetInt::key);
    t.field("defaultValue", &GetInt::defaultValue);
    t.field("store", &GetInt::store);
}

void GetInt::Act() {
    // SetBool also saves its values as integers, so reading such a key here yields 1 or 0.
    writeTo(store, Prefs::store().getInt(storeKey(valueOf(key)), valueOf(defaultValue)));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::GetInt)

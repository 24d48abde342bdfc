/*
 * Reads a float from the settings store under the graph prefix and writes it to store.
 */
#include "statemachine/action/prefs/GetFloat.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void GetFloat::describe(NodeInfo<GetFloat>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &GetFloat::key);
    t.field("defaultValue", &GetFloat::defaultValue);
    t.field("store", &GetFloat::store);
}

void GetFloat::Act() {
    // The default goes along with the lookup, so the fallback is settled by the settings store and
    // not by a separate hasKey test.
    writeTo(store, Prefs::store().getFloat(storeKey(valueOf(key)), valueOf(defaultValue)));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::GetFloat)

/*
 * Writes a string to the settings store under the graph prefix, where GetString with the same key
 * looks.
 */
#include "statemachine/action/prefs/SetString.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void SetString::describe(NodeInfo<SetString>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &SetString::key);
    t.field("value", &SetString::value);
}

void SetString::Act() {
    // storeKey keeps the entry within the range that DeleteAll clears.
    Prefs::store().setString(storeKey(valueOf(key)), valueOf(value));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::SetString)

/*
 * Writes an integer to the settings store under the graph prefix, where GetInt looks.
 */
#include "statemachine/action/prefs/SetInt.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void SetInt::describe(NodeInfo<SetInt>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &SetInt::key);
    t.field("value", &SetInt::value);
}

void SetInt::Act() {
    // SetBool uses integer entries too, so the same key in both actions means the same entry.
    Prefs::store().setInt(storeKey(valueOf(key)), valueOf(value));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::SetInt)

/*
 * Writes a float to the settings store under the graph prefix, where GetFloat with the same key
 * looks.
 */
#include "statemachine/action/prefs/SetFloat.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void SetFloat::describe(NodeInfo<SetFloat>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &SetFloat::key);
    t.field("value", &SetFloat::value);
}

// Does not call save itself; that is a separate step, done by the Save action.
void SetFloat::Act() {
    Prefs::store().setFloat(storeKey(valueOf(key)), valueOf(value));
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::SetFloat)

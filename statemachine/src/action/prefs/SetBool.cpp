/*
 * Writes a bool to the settings store under the graph prefix.
 */
#include "statemachine/action/prefs/SetBool.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void SetBool::describe(NodeInfo<SetBool>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &SetBool::key);
    t.field("value", &SetBool::value);
}

void SetBool::Act() {
    // Saved as the integer 1 or 0, the form GetBool turns back into a bool with its nonzero test.
    Prefs::store().setInt(storeKey(valueOf(key)), valueOf(value) ? 1 : 0);
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::SetBool)

/*
 * Reads a bool from the settings store, where it is kept as an integer.
 */
#include "statemachine/action/prefs/GetBool.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void GetBool::describe(NodeInfo<GetBool>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &GetBool::key);
    t.field("defaultValue", &GetBool::defaultValue);
    t.field("store", &GetBool::store);
}

void GetBool::Act() {
    // The default is turned into 1 or 0 to fit getInt, and any nonzero stored number, such as 2,
    // counts as true.
    writeTo(store, Prefs::store().getInt(storeKey(valueOf(key)), valueOf(defaultValue) ? 1 : 0) != 0);
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::GetBool)

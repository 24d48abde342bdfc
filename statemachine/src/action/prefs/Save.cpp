/*
 * Calls save on the settings store that the other prefs actions use, covering the whole store and
 * not just graph entries.
 */
#include "statemachine/action/prefs/Save.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void Save::describe(NodeInfo<Save>& t) {
    t.base<EveryFrameAction>();
}

void Save::Act() {
    Prefs::store().save();
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::Save)

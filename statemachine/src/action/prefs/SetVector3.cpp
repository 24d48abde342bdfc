/*
 * Writes a vector to the settings store as three separate float entries.
 */
#include "statemachine/action/prefs/SetVector3.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void SetVector3::describe(NodeInfo<SetVector3>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &SetVector3::key);
    t.field("value", &SetVector3::value);
}

void SetVector3::Act() {
    const std::string k = storeKey(valueOf(key));
    const engine::Vec3 v = valueOf(value);
    // The suffixes must match those in GetVector3. DeleteKey with the bare key does not remove
    // these entries, since it asks for "graph.pos" and not "graph.pos_x".
    Prefs::store().setFloat(k + "_x", v.x);
    Prefs::store().setFloat(k + "_y", v.y);
    Prefs::store().setFloat(k + "_z", v.z);
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::SetVector3)

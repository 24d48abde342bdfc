/*
 * Reads a vector that is kept as three float entries, the layout SetVector3 writes.
 */
#include "statemachine/action/prefs/GetVector3.h"

#include "engine/Settings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "PrefsStore.h"

namespace StateMachine::Action::Prefs {

void GetVector3::describe(NodeInfo<GetVector3>& t) {
    t.base<EveryFrameAction>();
    t.field("key", &GetVector3::key);
    t.field("defaultValue", &GetVector3::defaultValue);
    t.field("store", &GetVector3::store);
}

void GetVector3::Act() {
    const std::string k = storeKey(valueOf(key));
    const engine::Vec3 d = valueOf(defaultValue);
    // The key "pos" becomes "graph.pos_x", "graph.pos_y" and "graph.pos_z". Each part has its own
    // default, so a partly saved vector mixes stored and default numbers.
    const float x = Prefs::store().getFloat(k + "_x", d.x);
    const float y = Prefs::store().getFloat(k + "_y", d.y);
    const float z = Prefs::store().getFloat(k + "_z", d.z);
    writeTo(store, engine::Vec3{x, y, z});
}

}  // namespace StateMachine::Action::Prefs

ENGINE_DESCRIBED(StateMachine::Action::Prefs::GetVector3)

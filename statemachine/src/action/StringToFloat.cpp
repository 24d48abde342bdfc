/*
 * Parses a text as a number and writes it to the store; text that does not parse leaves the store
 * unchanged.
 */
#include "statemachine/action/StringToFloat.h"

#include "Conversions.h"
#include "engine/Log.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void StringToFloat::describe(NodeInfo<StringToFloat>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &StringToFloat::value);
    t.field("store", &StringToFloat::store);
}

void StringToFloat::Act() {
    const std::string text = valueOf(value);
    if (auto n = numberOfText(text)) writeTo(this->store, *n);
    else warnOnce("the text '" + text + "' is no number");
}

void StringToFloat::warnOnce(const std::string& what) {
    // The flag limits this to one warning per action instance, since Act may run every frame and
    // would otherwise flood the log.
    if (warned_) return;
    warned_ = true;
    ELOG_WARN("{}{}: {}; the store is left as it is", FullTypeName(), name.empty() ? std::string() : " '" + name + "'", what);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::StringToFloat)

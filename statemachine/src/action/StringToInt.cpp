/*
 * Parses a text as an integer and writes it to the store; when parsing fails, the store keeps its
 * earlier value.
 */
#include "statemachine/action/StringToInt.h"

#include "Conversions.h"
#include "engine/Log.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void StringToInt::describe(NodeInfo<StringToInt>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &StringToInt::value);
    t.field("store", &StringToInt::store);
}

void StringToInt::Act() {
    const std::string text = valueOf(value);
    if (auto n = wholeOfText(text)) writeTo(this->store, *n);
    else warnOnce("the text '" + text + "' is no integer");
}

void StringToInt::warnOnce(const std::string& what) {
    // Only the first failure of this instance is logged, so later bad texts pass silently even if
    // they differ from the first.
    if (warned_) return;
    warned_ = true;
    ELOG_WARN("{}{}: {}; the store is left as it is", FullTypeName(), name.empty() ? std::string() : " '" + name + "'", what);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::StringToInt)

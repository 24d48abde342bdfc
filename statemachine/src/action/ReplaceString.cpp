/*
 * Replaces every occurrence of one text in value by another and stores the result. The source
 * field is only read, unless store refers to the same variable.
 */
#include "statemachine/action/ReplaceString.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void ReplaceString::describe(NodeInfo<ReplaceString>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &ReplaceString::value);
    t.field("oldValue", &ReplaceString::oldValue);
    t.field("newValue", &ReplaceString::newValue);
    t.field("store", &ReplaceString::store);
}

void ReplaceString::Act() {
    const std::string from = valueOf(oldValue);
    // An empty search text has no meaningful match, so the store is left untouched.
    if (from.empty()) return warnOnce("the text to replace is empty");
    writeTo(this->store, engine::text::replaceAll(valueOf(value), from, valueOf(newValue)));
}

// Act can run repeatedly, so warned_ limits the log to one line per action instance, whatever the
// message.
void ReplaceString::warnOnce(const std::string& what) {
    if (warned_) return;
    warned_ = true;
    ELOG_WARN("{}{}: {}; the store is left as it is", FullTypeName(), name.empty() ? std::string() : " '" + name + "'", what);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::ReplaceString)

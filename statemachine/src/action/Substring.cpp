/*
 * Stores the part of a text from a start index to its end, counted in bytes.
 */
#include "statemachine/action/Substring.h"

#include "engine/Log.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Substring::describe(NodeInfo<Substring>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &Substring::value);
    t.field("startIndex", &Substring::startIndex);
    t.field("store", &Substring::store);
}

void Substring::Act() {
    const std::string text = valueOf(value);
    const int32_t start = valueOf(startIndex);
    // The sign is tested before the cast, which would turn a negative into a huge index. For
    // "hello", 2 gives "llo", 5 gives an empty text and 6 only warns.
    if (start < 0 || static_cast<size_t>(start) > text.size())
        return warnOnce("the start " + std::to_string(start) + " lies outside the text '" + text + "'");
    writeTo(this->store, text.substr(static_cast<size_t>(start)));
}

void Substring::warnOnce(const std::string& what) {
    // Later failures are silent for this instance.
    if (warned_) return;
    warned_ = true;
    ELOG_WARN("{}{}: {}; the store is left as it is", FullTypeName(), name.empty() ? std::string() : " '" + name + "'", what);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Substring)

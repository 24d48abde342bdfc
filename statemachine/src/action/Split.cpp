/*
 * Cuts a text at any of several separators and stores the pieces as a new list.
 */
#include "statemachine/action/Split.h"

#include <vector>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Split::describe(NodeInfo<Split>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &Split::value);
    t.field("seperators", &Split::seperators);
    t.field("options", &Split::options);
    t.field("store", &Split::store);
}

void Split::Act() {
    const std::string text = valueOf(value);
    auto pieces = std::make_shared<ValueList>();
    auto keep = [&](std::string piece) {
        // With options at 1, empty pieces are dropped.
        if (options != 1 || !piece.empty()) pieces->emplace_back(std::move(piece));
    };
    size_t from = 0;
    for (;;) {
        size_t at = std::string::npos, length = 0;
        for (const std::string& s : seperators) {
            // An empty separator would match with length zero, and the loop would never advance.
            if (s.empty()) continue;
            const size_t hit = text.find(s, from);
            // The earliest match wins, and the longest on a tie: "a--b" with "-" and "--" gives
            // "a" and "b".
            if (hit < at || (hit == at && hit != std::string::npos && s.size() > length)) at = hit, length = s.size();
        }
        if (at == std::string::npos) break;
        keep(text.substr(from, at - from));
        from = at + length;
    }
    // The rest after the last separator is a piece too, even if empty.
    keep(text.substr(from));
    if (this->store) this->store->SetValue(pieces);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Split)

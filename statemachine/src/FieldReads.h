#pragma once
// Reading and writing a node's parameter fields when a field may hold no parameter (`null` in a
// file): a missing field reads as its kind's empty value and takes no writes.
#include <memory>
#include <type_traits>

namespace StateMachine {

template <class P>
auto valueOf(const std::unique_ptr<P>& p) -> std::decay_t<decltype(p->Value())> {
    if (!p) return {};
    return p->Value();
}

template <class P, class V>
void writeTo(const std::unique_ptr<P>& p, const V& v) {
    if (p) p->SetValue(v);
}

// A field that holds a parameter not flagged "Don't Use".
template <class P>
bool given(const std::unique_ptr<P>& p) {
    return p && !p->isNone;
}

}  // namespace StateMachine

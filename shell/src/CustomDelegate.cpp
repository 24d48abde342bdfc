/*
 * Keeps a list of callbacks, each with an optional owner pointer that remove matches on. Empty
 * functions are never stored by the constructors.
 */
#include "shell/CustomDelegate.h"

namespace shell {

CustomDelegate::CustomDelegate(Fn fn) {
    if (fn) fns_.push_back({std::move(fn), nullptr});
}

CustomDelegate::CustomDelegate(Fn fn, const void* owner) {
    if (fn) fns_.push_back({std::move(fn), owner});
}

void CustomDelegate::remove(const void* owner) {
    if (owner) std::erase_if(fns_, [owner](const Entry& e) { return e.owner == owner; });
}

CustomDelegate& CustomDelegate::operator+=(const CustomDelegate& other) {
    fns_.insert(fns_.end(), other.fns_.begin(), other.fns_.end());
    return *this;
}

void CustomDelegate::operator()() const {
    // Iterates over a copy, so callbacks may change the list while it runs.
    auto copy = fns_;
    for (auto& e : copy) e.fn();
}

}  // namespace shell

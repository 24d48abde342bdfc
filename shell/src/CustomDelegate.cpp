#include "shell/CustomDelegate.h"

namespace shell {

CustomDelegate::CustomDelegate(Fn fn) {
    if (fn) fns_.push_back(std::move(fn));
}

CustomDelegate& CustomDelegate::operator+=(const CustomDelegate& other) {
    fns_.insert(fns_.end(), other.fns_.begin(), other.fns_.end());
    return *this;
}

void CustomDelegate::operator()() const {
    auto copy = fns_;
    for (auto& fn : copy) fn();
}

}  // namespace shell

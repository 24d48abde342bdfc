#pragma once
// The game's callback without arguments or result. One value may hold several callbacks; calling
// it runs them in the order they were added. An empty value is "null": calling it does nothing.
#include <functional>
#include <vector>

namespace shell {

class CustomDelegate {
public:
    using Fn = std::function<void()>;

    CustomDelegate() = default;
    CustomDelegate(std::nullptr_t) {}
    CustomDelegate(Fn fn);

    // Appends every callback of `other` behind the ones held.
    CustomDelegate& operator+=(const CustomDelegate& other);
    explicit operator bool() const { return !fns_.empty(); }
    void clear() { fns_.clear(); }
    // Runs a copy of the list, so a callback may replace or clear this value meanwhile.
    void operator()() const;

private:
    std::vector<Fn> fns_;
};

}  // namespace shell

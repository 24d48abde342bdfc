#pragma once
// The game's callback without arguments or result. One value may hold several callbacks; calling
// it runs them in the order they were added. An empty value is "null": calling it does nothing.
// A callback added with an owner can be taken out again by that owner (a resource label that is
// destroyed leaves the labels' refresh this way).
#include <functional>
#include <vector>

namespace shell {

class CustomDelegate {
public:
    using Fn = std::function<void()>;

    CustomDelegate() = default;
    CustomDelegate(std::nullptr_t) {}
    CustomDelegate(Fn fn);
    CustomDelegate(Fn fn, const void* owner);

    // Appends every callback of `other` behind the ones held.
    CustomDelegate& operator+=(const CustomDelegate& other);
    explicit operator bool() const { return !fns_.empty(); }
    void clear() { fns_.clear(); }
    // Takes out every callback added with this owner (none: nothing happens).
    void remove(const void* owner);
    size_t size() const { return fns_.size(); }
    // Runs a copy of the list, so a callback may replace or clear this value meanwhile.
    void operator()() const;

private:
    struct Entry {
        Fn fn;
        const void* owner = nullptr;
    };
    std::vector<Entry> fns_;
};

}  // namespace shell

#pragma once
// Multicast callbacks: add, remove, invoke. Removing (or adding) during an invocation is safe:
// a removed listener is not called again, an added one is called from the next invocation.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Id = uint64_t;

    Id add(std::function<void(Args...)> fn) {
        Id id = ++next_;
        slots_.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(fn))});
        return id;
    }
    void remove(Id id) {
        for (auto& s : slots_)
            if (s.id == id) s.fn.reset();
        compact();
    }
    void clear() {
        for (auto& s : slots_) s.fn.reset();
        compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& s : slots_) n += s.fn ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }

    void invoke(Args... args) {
        ++depth_;
        size_t n = slots_.size();
        for (size_t i = 0; i < n && i < slots_.size(); ++i) {
            auto fn = slots_[i].fn;  // keeps the callable alive while it runs
            if (fn) (*fn)(args...);
        }
        --depth_;
        compact();
    }
    void operator()(Args... args) { invoke(args...); }

private:
    struct Slot {
        Id id;
        std::shared_ptr<std::function<void(Args...)>> fn;
    };
    void compact() {
        if (depth_ > 0) return;
        std::erase_if(slots_, [](const Slot& s) { return !s.fn; });
    }
    std::vector<Slot> slots_;
    Id next_ = 0;
    int depth_ = 0;
};

}  // namespace engine

#pragma once
// The allocator of a graph's node lists: a list filled while a graph is copied lies in the copy's
// arena beside its nodes; any other comes from the heap (see GraphArena.h).
#include "statemachine/GraphArena.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace StateMachine {

template <class T>
class GraphAllocator {
public:
    using value_type = T;
    GraphAllocator() = default;
    template <class U>
    GraphAllocator(const GraphAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(GraphArena::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GraphArena::deallocate(p, n * sizeof(T)); }
    friend bool operator==(const GraphAllocator&, const GraphAllocator&) { return true; }
};

// A list of owned graph objects (a state's actions and transitions, a transition's conditions).
template <class T>
using GraphList = std::vector<std::unique_ptr<T>, GraphAllocator<std::unique_ptr<T>>>;

}  // namespace StateMachine

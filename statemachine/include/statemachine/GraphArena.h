#pragma once
// The memory of one graph copy: the copy's states, nodes and parameter objects are made one after
// another in a few blocks the copy owns, so a step reads them from memory that lies together
// instead of from some hundred separate allocations. Destructors run as always (each object is
// still owned and deleted by its unique_ptr); deleting an object from a block gives its memory
// back only when it was the last one made (a node's default parameters, replaced at once), and
// the blocks are freed with the arena. Objects made while no arena is open come from the heap.
#include <cstddef>
#include <vector>

namespace StateMachine {

class GraphArena {
public:
    GraphArena() = default;
    ~GraphArena();
    GraphArena(const GraphArena&) = delete;
    GraphArena& operator=(const GraphArena&) = delete;

    // Frees every block; every object made in them must be gone already.
    void clear();
    // Bytes handed out by the blocks (what a copy of the same graph will need).
    size_t used() const { return used_; }
    // The size of the first block to make (a copy's size learned from an earlier copy).
    void reserve(size_t bytes) { nextBlock_ = bytes; }

    // While a scope lives, the state-machine objects made come from its arena.
    class Scope {
    public:
        explicit Scope(GraphArena& arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        GraphArena* previous_;
    };

    // The class-level allocation of states, nodes and parameters: from the open arena, else the
    // heap; freeing finds the block a pointer lies in.
    static void* allocate(size_t bytes);
    static void deallocate(void* p, size_t bytes) noexcept;

private:
    struct Block {
        char* begin;
        char* end;
    };
    void* take(size_t bytes);
    void giveBack(char* p, size_t bytes);

    std::vector<Block> blocks_;
    char* top_ = nullptr;  // the free part of the newest block
    char* limit_ = nullptr;
    size_t used_ = 0;
    size_t nextBlock_ = 0;
};

}  // namespace StateMachine

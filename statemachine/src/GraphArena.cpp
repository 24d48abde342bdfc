/*
 * Hands out memory from an arena's blocks while a Scope is open, and from the general heap
 * otherwise. Freeing does not depend on the open scope: deallocate looks the address up in an
 * index of all live blocks and returns it to the owning arena or the heap. Blocks go back to the
 * heap together in clear.
 */
#include "statemachine/GraphArena.h"

#include <algorithm>
#include <map>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MORVANE_ARENA_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_ARENA_POISONS 1
#endif
#endif
#if defined(MORVANE_ARENA_POISONS)
#include <sanitizer/asan_interface.h>
#define MORVANE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define MORVANE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define MORVANE_POISON(p, n) ((void)(p), (void)(n))
#define MORVANE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace StateMachine {

namespace {

constexpr size_t kAlign = alignof(std::max_align_t);
constexpr size_t kFirstBlock = 4096;

// Rounds up to a multiple of kAlign, a power of two: with 16, 20 becomes 32.
size_t rounded(size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }

GraphArena* g_open = nullptr;

// Every live block by its start, and the arena it belongs to; kept past the end of the program's
// statics, since graphs in static caches are deleted then too.
std::map<const char*, std::pair<const char*, GraphArena*>>& blockIndex() {
    static auto* index = new std::map<const char*, std::pair<const char*, GraphArena*>>();
    return *index;
}

}  // namespace

GraphArena::~GraphArena() { clear(); }

// Runs no destructors, so the objects in the blocks must be finished with before this.
void GraphArena::clear() {
    for (const Block& b : blocks_) {
        // A block must leave the index before its memory is freed, or a later heap object at that
        // address would be taken for the arena's.
        blockIndex().erase(b.begin);
        MORVANE_UNPOISON(b.begin, size_t(b.end - b.begin));
        ::operator delete(b.begin, std::align_val_t(kAlign));
    }
    blocks_.clear();
    top_ = limit_ = nullptr;
    used_ = 0;
}

// Scopes nest by remembering the arena open before, so they must close in reverse order.
GraphArena::Scope::Scope(GraphArena& arena) : previous_(g_open) { g_open = &arena; }

GraphArena::Scope::~Scope() { g_open = previous_; }

void* GraphArena::take(size_t bytes) {
    bytes = rounded(bytes);
    // Both pointers start out null, so the first request opens a block. Space left in the previous
    // block is not used for later requests.
    if (size_t(limit_ - top_) < bytes) {
        const size_t last = blocks_.empty() ? 0 : size_t(blocks_.back().end - blocks_.back().begin);
        // Without a size set in nextBlock_, which counts for one block only, blocks double: 4096,
        // 8192, 16384. A larger request raises the size to fit.
        size_t size = nextBlock_ ? rounded(nextBlock_) : std::max(kFirstBlock, 2 * last);
        nextBlock_ = 0;
        size = std::max(size, bytes);
        char* b = static_cast<char*>(::operator new(size, std::align_val_t(kAlign)));
        blocks_.push_back({b, b + size});
        blockIndex().emplace(b, std::make_pair(b + size, this));
        MORVANE_POISON(b, size);
        top_ = b;
        limit_ = b + size;
    }
    char* p = top_;
    top_ += bytes;
    used_ += bytes;
    MORVANE_UNPOISON(p, bytes);
    return p;
}

// Only the newest object's memory can be taken again; the rest waits for the blocks' end.
void GraphArena::giveBack(char* p, size_t bytes) {
    // Needs the same size as was passed to take, or the end would not meet top_ below.
    bytes = rounded(bytes);
    MORVANE_POISON(p, bytes);
    if (p + bytes == top_) {
        top_ = p;
        used_ -= bytes;
    }
}

void* GraphArena::allocate(size_t bytes) {
    if (g_open) return g_open->take(bytes);
    return ::operator new(bytes);
}

void GraphArena::deallocate(void* p, size_t bytes) noexcept {
    if (!p) return;
    auto& index = blockIndex();
    const char* c = static_cast<const char*>(p);
    // Finds the first block starting after the address; the one before it is the only block that
    // can contain it, if its end lies beyond.
    auto it = index.upper_bound(c);
    if (it != index.begin()) {
        --it;
        if (c < it->second.first) {
            it->second.second->giveBack(static_cast<char*>(p), bytes);
            return;
        }
    }
    ::operator delete(p, bytes);
}

}  // namespace StateMachine

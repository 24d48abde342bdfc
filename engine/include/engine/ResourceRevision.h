#pragma once
// Counts the rebuilds of the resource index of every world (`Resources::open` and `rescan`), so
// a cache that remembered a resource as missing knows when to look again.
#include <cstdint>

namespace engine {

// Never 0 once any index was built; changes at every rebuild.
uint64_t resourceIndexRevision();

}  // namespace engine

#pragma once
// The clear state of a stage or realm in the player state's clear maps.
#include <cstdint>

namespace shell {

enum class ClearType : int32_t { noClear = 0, Clear = 1, Star1 = 2, Star2 = 3, Star3 = 4 };

}  // namespace shell

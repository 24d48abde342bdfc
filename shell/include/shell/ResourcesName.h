#pragma once
// Index into `UserInfo::resources`. Indexes 8 and 9 are never used.
#include <cstdint>

namespace shell {

enum class ResourcesName : int32_t {
    gold = 0,
    diamond = 1,
    famePoind = 2,  // fame points (honour)
    stPoint = 3,
    skPoint = 4,
    plunderTicket = 5,
    buildPoint = 6,
    staminaPosition = 7,
};

}  // namespace shell

#pragma once
// One realm of the world map with its territories in order.
#include "shell/Dominion.h"

#include <memory>
#include <vector>

namespace shell {

class MorVane {
public:
    int morvaneIndex = 0;  // the realm's data index
    std::vector<std::shared_ptr<Dominion>> dominionList;
};

}  // namespace shell

#pragma once
// One territory of a realm: how far its story is open, its story stages and its mission stages.
#include "shell/Mission.h"
#include "shell/Stage.h"

#include <memory>
#include <vector>

namespace shell {

class Dominion {
public:
    int progressStage = 0;  // how many story stages are open, counted from the first
    int dominionIndex = 0;  // the territory's data index
    std::vector<std::shared_ptr<Stage>> morvaneStageList;
    std::vector<std::shared_ptr<Mission>> missionStageList;
};

}  // namespace shell

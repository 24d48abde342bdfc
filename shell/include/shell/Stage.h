#pragma once
// One story stage of a territory as the player has played it.
#include <string>

namespace shell {

class Stage {
public:
    virtual ~Stage() = default;

    std::string stageIndex;   // the stage's data index as decimal text
    int stageClearCount = 0;  // times cleared; 0 = never
    int stageClearTime = 0;   // clear time in seconds, as the server keeps it
    int stageClearStar = 0;   // 0 to 3, derived from the clear time
};

}  // namespace shell

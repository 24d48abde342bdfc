#pragma once
// One line of the gold mine: its storage level, when production began and who works in it.
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

class Mine {
public:
    int sequence = 0;      // the line's number
    int storageLevel = 0;  // row of the mine's building sheet that gives the capacity
    int64_t gatherTime = 0;  // production start, milliseconds of the local clock
    std::vector<std::string> equipFollowerList;  // keys of the followers in the line's slots
    std::vector<int> equipFollowerIndexs;        // their data indexes, -1 for an empty slot
};

}  // namespace shell

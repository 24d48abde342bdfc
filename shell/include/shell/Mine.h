#pragma once
// One line of the gold mine: its storage level, when production began and who works in it. The
// record is shared by reference: every copy of a line the gold-mine screen takes sees the changes.
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

class Mine {
public:
    static constexpr int kSlots = 5;

    // The first line a player without any gets: number 1, storage level 1, five empty slots and
    // no production start.
    static Mine first();

    int& Sequence() { return sequence; }
    int Sequence() const { return sequence; }
    int& StorageLevel() { return storageLevel; }
    int StorageLevel() const { return storageLevel; }
    int64_t& GatherTime() { return gatherTime; }
    int64_t GatherTime() const { return gatherTime; }
    std::vector<std::string>& EquipFollowerList() { return equipFollowerList; }
    const std::vector<std::string>& EquipFollowerList() const { return equipFollowerList; }
    std::vector<int>& EquipFollowerIndexs() { return equipFollowerIndexs; }
    const std::vector<int>& EquipFollowerIndexs() const { return equipFollowerIndexs; }

    int sequence = 0;      // the line's number
    int storageLevel = 0;  // row of the mine's building sheet that gives the capacity
    int64_t gatherTime = 0;  // production start, milliseconds of the local clock; 0 for none
    std::vector<std::string> equipFollowerList;  // keys of the followers in the line's slots, "" empty
    std::vector<int> equipFollowerIndexs;        // their data indexes, -1 for an empty slot
};

}  // namespace shell

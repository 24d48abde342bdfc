#pragma once
// The boss's stats from its sheet ("eventbossmob" when the data index's fifth character is '9',
// else "normalmob"; an event boss also takes its skill keys, periods and movement kind) and the
// name and value pairs of its `setParameters`. A missing cell leaves the boss as it was.
#include <string>
#include <vector>

namespace battle {

class BossChar;

class BossSetUp {
public:
    explicit BossSetUp(BossChar& boss) : boss(boss) {}

    // `monsterParameterSet`.
    void monster(const std::string& dataIndex);
    // `setParameters`: an odd count is a logged error and changes nothing.
    void pairs(const std::vector<std::string>& pairs);

private:
    BossChar& boss;
};

}  // namespace battle

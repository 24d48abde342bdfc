#pragma once
// The reply of the three battle results, as the result screen reads it. Plain records: the
// fields in this order are also the order of the JSON keys.
#include <string>
#include <vector>

namespace server {

class JsonWriter;

// One hero's experience in a result.
class StageClearResultHero {
public:
    StageClearResultHero(int heroIndex, int nowExp, int obtainExp);

    void write(JsonWriter& w) const;

    int heroIndex = 0;
    int nowExp = 0;     // before this result
    int obtainExp = 0;  // given by this result
};

class StageClearResult {
public:
    // `herosExp` starts empty; the result appends one entry per owned hero.
    StageClearResult(int gold, std::string rewardKey, int skillPoint, int rewardIndex, int honor, int medal,
                     int statPoint);

    // One line of JSON, keys in field order.
    std::string render() const;

    int gold = 0;
    std::string rewardKey;  // "" when nothing dropped
    int skillPoint = 0;
    int rewardIndex = -1;  // -1 when nothing dropped
    int honor = 0;
    int medal = -1;
    int statPoint = 0;
    std::vector<StageClearResultHero> herosExp;
};

}  // namespace server

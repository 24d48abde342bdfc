#pragma once
// A hero the player owns ("HeroInfo.dat"): level, skill, equipment and follower slots.
#include "engine/JsonFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

class DefinedUserHero {
public:
    DefinedUserHero() = default;
    DefinedUserHero(int index, int level, int exp, int formation, int actingPower, int64_t actingPowerChargeTime);

    engine::Json toJson() const;
    // As the hero reload reads it: skill, equipment and stat slots must be non-empty lists;
    // the charge time is not read back. Throws FileFormatError.
    static DefinedUserHero fromJson(const engine::Json& o);

    int index = 0;
    int level = 0;
    int exp = 0;
    std::vector<int> equipSkill;
    std::vector<std::string> equipItemInfo;
    std::vector<int> equipItemindexs;
    std::vector<std::string> equipFollowerInfo;
    std::vector<int> equipFollowerIndexs;
    int formation = 0;
    std::vector<int> addedStat;
    int actingPower = 10;
    int64_t actingPowerChargeTime = 0;
    std::vector<int> retentionSkillList;
};

}  // namespace server

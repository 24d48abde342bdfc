#pragma once
// A follower the player owns ("FollowerInfo.dat").
#include "engine/JsonFwd.h"

#include <string>
#include <vector>

namespace server {

class DefinedUserfollow {
public:
    DefinedUserfollow() = default;
    DefinedUserfollow(std::string f_key, std::string key, int index, int grade, int useHeroIndex, int useMineIndex,
                      int strengthenCount, float rateOfIncrease, int maxStrengthenCount);

    engine::Json toJson() const;
    // As the follower reload reads it, wearer as stored (the reload checks it against the
    // heroes), strengthening history included. Throws FileFormatError.
    static DefinedUserfollow fromJson(const engine::Json& o);

    std::string f_key;
    std::string key;
    int index = 0;
    float rateOfIncrease = 0;
    int grade = 0;
    int useHeroIndex = -1;
    int useMineIndex = -1;
    int strengthenCount = 0;
    int maxStrengthenCount = 0;
    std::vector<int> strengthenHistory;
};

}  // namespace server

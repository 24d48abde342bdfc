#pragma once
// An item the player owns ("ItemInfo.dat").
#include "engine/JsonFwd.h"

#include <string>
#include <vector>

namespace server {

class DefinedUserItem {
public:
    DefinedUserItem() = default;
    // The grade is not kept; the owner key becomes the fixed user key and the history is empty.
    DefinedUserItem(std::string i_key, int index, float rateOfIncrease, int grade, int useHeroIndex,
                    int strengthenCount, int maxStrengthenCount);

    engine::Json toJson() const;
    // As the item reload reads it. The owner key is not read back (it becomes the fixed user
    // key); the strengthening history is. Throws FileFormatError.
    static DefinedUserItem fromJson(const engine::Json& o);

    std::string i_key;
    std::string key;
    int index = 0;
    float rateOfIncrease = 0;
    int useHeroIndex = -1;
    int strengthenCount = 0;
    int maxStrengthenCount = 0;
    std::vector<int> strengthenHistory;
};

}  // namespace server

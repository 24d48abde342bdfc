#pragma once
// Which continent tributes the player can collect today: the hub's mail badge and the tribute
// panel share this one rule. Row i of sheet "continent" is tribute entry i of the player state;
// the rows in use end at the first empty "Continentname". A row is collectable when i is below
// both the number of cleared territories of the first realm (their last stage cleared at least
// once) and the number of tributes cleared at least once, and the tribute's `LastTakeTime`
// (yyyymmdd; empty, missing or not a number counts as 0) is before today.
#include <cstdint>

namespace shell {

class AutoXmlParser;
class UserInfo;

class ContinentTribute {
public:
    // Territories of realm 0 whose last story stage has been cleared.
    static int clearedTerritoryCount(const UserInfo& user);
    // Tributes cleared at least once.
    static int clearedTributeCount(const UserInfo& user);
    // The local date of the engine clock as year * 10000 + month * 100 + day.
    static int today();
    // The rows of "continent" in use: up to the first empty or missing "Continentname".
    static int rowCount(const AutoXmlParser& store);
    // Whether row i can be collected on `today` (yyyymmdd); rows outside the tribute list cannot.
    static bool collectable(const UserInfo& user, int row, int today);
    // The first collectable row in use, or -1.
    static int firstCollectable(const UserInfo& user, const AutoXmlParser& store, int today);
    // `LastTakeTime` of entry i as a number; 0 when missing, empty or not a number.
    static int64_t lastTake(const UserInfo& user, int row);
};

}  // namespace shell

#pragma once
// Heroes growing through battles: level-ups by experience, and the heroes that join when a story
// stage is cleared for the first time.
#include "server/DefinedUserHero.h"
#include "server/DefinedUserItem.h"

#include <vector>

namespace server {

class CLogicClients;

class HeroGrowth {
public:
    // The ability sheet of hero number 0 to 7 (one row per level: "ilevel", "itotalexp");
    // nullptr for any other number.
    static const char* abilitySheet(int hero);

    // Every hero whose experience reached "itotalexp" of its level rises one level, however far
    // past the next thresholds it is. A hero whose level has no row (the top level) stays; a cell
    // that is not a number is logged and its hero stays. Rewrites "HeroInfo.dat".
    static void checkHeroExp(CLogicClients& s);

    // A hero that joins, with its two default items, read from the sheets.
    struct Joining {
        DefinedUserHero hero;
        DefinedUserItem weapon;
        DefinedUserItem armour;
    };
    // The heroes not yet owned whose "herodefault" "istage" is `stage`, in hero-number order. A
    // hero number without a "herodefault" row never joins. Changes nothing; throws SheetError.
    static std::vector<Joining> joining(const CLogicClients& s, int stage);
    // Appends the heroes and their items, fills their equipment slots, and rewrites
    // "ItemInfo.dat" and "HeroInfo.dat" (also when nobody joins).
    static void join(CLogicClients& s, std::vector<Joining> heroes);
    static void checkAddHero(CLogicClients& s, int stage) { join(s, joining(s, stage)); }
};

}  // namespace server

/*
 * Raises heroes by experience and brings new heroes into the player's party. New heroes come in
 * two steps: joining reads the sheets and builds complete records without changing the player's
 * data, then join takes those records, adds them and rewrites the item and hero lists. Because the
 * sheet reads sit in the first step, a sheet error there leaves the party as it was. Both parts
 * find the experience a level needs through the hero's own ability sheet.
 */
#include "server/HeroGrowth.h"

#include "server/CLogicClients.h"
#include "server/RecordKeys.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Log.h"

#include <array>
#include <optional>

namespace server {

namespace {
// The position is the hero index, so the order must not change: hero 1 reads "violetability". The
// array's size also limits which heroes joining looks at.
constexpr std::array<const char*, 8> kAbilitySheets = {"userheroability", "violetability", "elability",
                                                       "aiyanability",    "emmaability",   "chloeability",
                                                       "sansaability",    "hollyability"};

bool owned(const CLogicClients& s, int hero) {
    for (auto& h : s.heroinfo)
        if (h.index == hero) return true;
    return false;
}

int heroDefault(int hero, const char* column) {
    return ServerSheets::intWhere("herodefault", "icharacterindex", hero, column);
}

DefinedUserItem defaultItem(const CLogicClients& s, const char* sheet, int index, int hero) {
    int imax = ServerSheets::intWhere(sheet, "iitemdataindex", index, "imax");
    return DefinedUserItem(RecordKeys::itemKey(s), index, 0, 0, hero, 0, imax);
}

// The experience a hero of `level` needs for the next one; none at the top level.
std::optional<int> threshold(int hero, int level) {
    const char* sheet = HeroGrowth::abilitySheet(hero);
    // A hero without an ability sheet and a level without a row give the same empty result, which
    // checkHeroExp takes as the top level and readJoining as an error.
    if (!sheet || !ServerSheets::hasRow(sheet, "ilevel", std::to_string(level))) return std::nullopt;
    return ServerSheets::intWhere(sheet, "ilevel", level, "itotalexp");
}

HeroGrowth::Joining readJoining(const CLogicClients& s, int hero) {
    int level = heroDefault(hero, "ilevel");
    int skill1 = heroDefault(hero, "iskill1");
    int skill2 = heroDefault(hero, "iskill2");
    DefinedUserItem weapon = defaultItem(s, "arms", heroDefault(hero, "iarms"), hero);
    DefinedUserItem armour = defaultItem(s, "armor", heroDefault(hero, "iarmor"), hero);
    auto exp = threshold(hero, level);
    if (!exp) throw SheetError("hero " + std::to_string(hero) + " has no ability row for level " + std::to_string(level));
    DefinedUserHero h(hero, level, *exp, 0, 10, 0);
    // Slots 0 and 1 hold the two skills, the learned skills follow behind the three empty slots;
    // the skill rules keep the first five when they next rewrite the list.
    h.equipSkill = {skill1, skill2, -1, -1, -1};
    for (int skill : {skill1, skill2}) {
        h.retentionSkillList.push_back(skill);
        h.equipSkill.push_back(skill);
    }
    // Five follower slots, empty in both lists: "" for the key goes with -1 for the index at the
    // same position.
    h.equipFollowerInfo.assign(5, "");
    h.equipFollowerIndexs.assign(5, -1);
    h.addedStat.assign(4, 0);
    return {std::move(h), std::move(weapon), std::move(armour)};
}

// The first item of that data index: one already owned is found before the new one.
const DefinedUserItem& firstOf(const std::vector<DefinedUserItem>& items, int index) {
    for (auto& it : items)
        if (it.index == index) return it;
    return items.back();
}
}  // namespace

const char* HeroGrowth::abilitySheet(int hero) {
    // The range check comes before the cast, since a negative index would turn into a huge size_t.
    if (hero < 0 || hero >= static_cast<int>(kAbilitySheets.size())) return nullptr;
    return kAbilitySheets[static_cast<size_t>(hero)];
}

void HeroGrowth::checkHeroExp(CLogicClients& s) {
    for (auto& h : s.heroinfo) {
        std::optional<int> next;
        try {
            next = threshold(h.index, h.level);
        } catch (const SheetError& e) {
            // A sheet error stops only this hero; the others are still checked and the list is
            // still written.
            ELOG_ERROR("hero {} stays at level {}: {}", h.index, h.level, e.what());
            continue;
        }
        if (!next) {
            ELOG_DEBUG("hero {} is at its top level {}", h.index, h.level);
            continue;
        }
        // One call raises a hero by one level at most, and the experience is kept, not reduced.
        // With 250 experience and a threshold of 100, level 1 becomes 2; level 3 has to wait for
        // another call, even if its threshold is already met.
        if (h.exp >= *next) ++h.level;
    }
    s.rewriteHeroList();
}

std::vector<HeroGrowth::Joining> HeroGrowth::joining(const CLogicClients& s, int stage) {
    std::vector<Joining> out;
    for (int hero = 0; hero < static_cast<int>(kAbilitySheets.size()); ++hero) {
        // The row check comes before heroDefault, so a hero that the default sheet doesn't list is
        // skipped instead of looked up.
        if (owned(s, hero) || !ServerSheets::hasRow("herodefault", "icharacterindex", std::to_string(hero))) continue;
        if (heroDefault(hero, "istage") != stage) continue;
        out.push_back(readJoining(s, hero));
    }
    return out;
}

void HeroGrowth::join(CLogicClients& s, std::vector<Joining> heroes) {
    for (auto& j : heroes) {
        // The indexes are noted before the records are moved into the item list, as they are
        // needed again below to choose what the hero wears.
        int weapon = j.weapon.index;
        int armour = j.armour.index;
        s.itemInfo.push_back(std::move(j.weapon));
        s.itemInfo.push_back(std::move(j.armour));
        DefinedUserHero h = std::move(j.hero);
        for (int index : {weapon, armour}) {
            // Both new items are already in the list, so a match exists. If the player owned the
            // same item before, the hero wears that older record and the new one stays unworn. The
            // reference holds because nothing is added to itemInfo inside this loop.
            const DefinedUserItem& item = firstOf(s.itemInfo, index);
            h.equipItemInfo.push_back(item.i_key);
            h.equipItemindexs.push_back(item.index);
        }
        // Weapon and armour fill slots 0 and 1; three empty slots bring both lists to five
        // entries.
        for (int i = 0; i < 3; ++i) {
            h.equipItemInfo.push_back("");
            h.equipItemindexs.push_back(-1);
        }
        ELOG_INFO("hero {} joins at level {}", h.index, h.level);
        s.heroinfo.push_back(std::move(h));
    }
    s.rewriteItemList();
    s.rewriteHeroList();
}

}  // namespace server

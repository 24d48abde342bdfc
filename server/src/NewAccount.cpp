/*
 * Creates the save files a new account lacks, in the order user, followers, items, heroes, each
 * only when it cannot be read. The two starting heroes take their values from the sheets, and a
 * sheet error leaves the file concerned unwritten. New items stay in memory after their file is
 * made, because the hero list takes its item keys from there. The tribute list is built apart from
 * these, from a sheet of its own.
 */
#include "server/NewAccount.h"

#include "server/CLogicClients.h"
#include "server/HeroGrowth.h"
#include "server/JsonFields.h"
#include "server/RecordKeys.h"
#include "server/RecordReload.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Log.h"

#include <array>

namespace server {

namespace {
constexpr int kStartingHeroes = 2;

struct DefaultItem {
    int index = 0;
    int grade = 0;
    int imax = 0;
};

// Everything a starting hero needs from the sheets, read before anything changes.
struct HeroDefaults {
    int hero = 0;
    int level = 0;
    int exp = 0;
    int skill1 = 0;
    int skill2 = 0;
    DefaultItem weapon;
    DefaultItem armour;
};

DefaultItem readItem(const char* sheet, int index) {
    return {index, ServerSheets::intWhere(sheet, "iitemdataindex", index, "iclass"),
            ServerSheets::intWhere(sheet, "iitemdataindex", index, "imax")};
}

HeroDefaults readHero(int h) {
    HeroDefaults d;
    d.hero = h;
    d.level = ServerSheets::intWhere("herodefault", "icharacterindex", h, "ilevel");
    d.skill1 = ServerSheets::intWhere("herodefault", "icharacterindex", h, "iskill1");
    d.skill2 = ServerSheets::intWhere("herodefault", "icharacterindex", h, "iskill2");
    d.weapon = readItem("arms", ServerSheets::intWhere("herodefault", "icharacterindex", h, "iarms"));
    d.armour = readItem("armor", ServerSheets::intWhere("herodefault", "icharacterindex", h, "iarmor"));
    // Comes after the level, because the total experience is looked up in the hero's ability sheet
    // at that level.
    d.exp = ServerSheets::intWhere(HeroGrowth::abilitySheet(h), "ilevel", d.level, "itotalexp");
    return d;
}

std::array<HeroDefaults, kStartingHeroes> readHeroes() { return {readHero(0), readHero(1)}; }

// The key is drawn against `items`, so pass the list the new item is going to join.
DefinedUserItem makeItem(const DefaultItem& d, int hero, const std::vector<DefinedUserItem>& items) {
    return DefinedUserItem(RecordKeys::itemKey(items), d.index, 0, d.grade, hero, 0, d.imax);
}

// The hero's default item among the items: one it already wears, else an unworn one it takes,
// else a new one. Each item serves one slot only.
DefinedUserItem& wearDefault(std::vector<DefinedUserItem>& items, const DefaultItem& d, int hero, bool& changed) {
    for (auto& it : items)
        if (it.index == d.index && it.useHeroIndex == hero) return it;
    for (auto& it : items)
        if (it.index == d.index && it.useHeroIndex == -1) {
            it.useHeroIndex = hero;
            changed = true;
            return it;
        }
    // When both heroes default to item 5 and one unworn 5 exists, hero 0 takes it; for hero 1 it
    // is then neither its own nor unworn (-1), so a second 5 is made here.
    items.push_back(makeItem(d, hero, items));
    changed = true;
    return items.back();
}

DefinedUserHero makeHero(const HeroDefaults& d, std::vector<DefinedUserItem>& items, bool& itemsChanged) {
    DefinedUserHero h(d.hero, d.level, d.exp, 0, 10, 0);
    h.equipSkill = {d.skill1, d.skill2, -1, -1, -1};
    for (const DefaultItem* slot : {&d.weapon, &d.armour}) {
        // The reference lasts only until the next push_back on `items`, so key and index are
        // copied out before the next slot is handled.
        auto& item = wearDefault(items, *slot, d.hero, itemsChanged);
        h.equipItemInfo.push_back(item.i_key);
        h.equipItemindexs.push_back(item.index);
    }
    for (int i = 0; i < 3; ++i) {
        h.equipItemInfo.push_back("");
        h.equipItemindexs.push_back(-1);
    }
    for (int skill : {d.skill1, d.skill2}) {
        h.retentionSkillList.push_back(skill);
        h.equipSkill.push_back(skill);
    }
    h.equipFollowerInfo.assign(5, "");
    h.equipFollowerIndexs.assign(5, -1);
    h.addedStat.assign(4, 0);
    return h;
}

bool missing(CLogicClients& s, const char* name, SaveFolder::Shape shape) { return !s.saves().readJson(name, shape); }

template <class F>
void writeOrLog(const char* file, F write) {
    try {
        write();
    } catch (const SheetError& e) {
        ELOG_ERROR("{} is not written: {}", file, e.what());
    }
}
}  // namespace

void NewAccount::init(CLogicClients& s) {
    using Shape = SaveFolder::Shape;
    if (missing(s, savefile::User, Shape::Object)) {
        if (s.defaultsRead())
            s.writeUserInfo();
        else
            ELOG_ERROR("{} is not written: the new-account values from sheet \"default\" are missing", savefile::User);
    }
    s.followinfo.clear();
    if (missing(s, savefile::Follower, Shape::Array)) s.writeFollowerList();
    ELOG_INFO("writeItemList");
    // Items come before heroes: writeHeroList looks for them in itemInfo, which is not cleared
    // until the heroes are done.
    if (missing(s, savefile::Item, Shape::Array)) writeOrLog(savefile::Item, [&] { writeItemList(s); });
    s.heroinfo.clear();
    ELOG_INFO("writeHeroList");
    if (missing(s, savefile::Hero, Shape::Array)) writeOrLog(savefile::Hero, [&] { writeHeroList(s); });
    s.itemInfo.clear();
}

// readHeroes finishes before the first push, so a sheet error adds nothing. The four items are
// already marked as worn by their hero.
void NewAccount::writeItemList(CLogicClients& s) {
    auto heroes = readHeroes();
    for (auto& d : heroes) {
        s.itemInfo.push_back(makeItem(d.weapon, d.hero, s.itemInfo));
        s.itemInfo.push_back(makeItem(d.armour, d.hero, s.itemInfo));
    }
    s.rewriteItemList();
}

void NewAccount::writeHeroList(CLogicClients& s) {
    auto heroes = readHeroes();
    // Heroes written after their items already existed find them in the item file.
    if (s.itemInfo.empty()) {
        // RecordReload::items replaces itemInfo only on success; after a failure the list is still
        // empty and wearDefault makes new items.
        try {
            RecordReload::items(s);
        } catch (const FileFormatError& e) {
            ELOG_ERROR("the starting heroes get new items: {}", e.what());
        }
    }
    // A copy, put back and saved only when a hero took or gained an item; otherwise the item file
    // is left alone.
    std::vector<DefinedUserItem> items = s.itemInfo;
    bool itemsChanged = false;
    std::vector<DefinedUserHero> list;
    for (auto& d : heroes) list.push_back(makeHero(d, items, itemsChanged));
    s.heroinfo = std::move(list);
    if (itemsChanged) {
        s.itemInfo = std::move(items);
        s.rewriteItemList();
    }
    s.rewriteHeroList();
}

// The list is built in full first, so a cell that is no integer throws before tributeInfo is
// touched. Afterwards tributeInfo is emptied; a caller that wants the records loads them from the
// file, as RecordReload::tributes does.
void NewAccount::WriteTributeList(CLogicClients& s) {
    std::vector<tributeStage> list;
    for (auto& cell : ServerSheets::column("tributestagesetup", "imissionindex")) {
        int index = 0;
        if (!parseInt(cell, index))
            throw SheetError("sheet \"tributestagesetup\" column \"imissionindex\" holds \"" + cell + "\"");
        list.emplace_back(index, 0, 0, 0);
    }
    s.tributeInfo = std::move(list);
    s.rewriteTributeList();
    s.tributeInfo.clear();
}

}  // namespace server

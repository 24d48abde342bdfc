/*
 * Computes a hero's stats from the table sheets as a map from stat name to text, and derives model
 * and icon names from what the hero wears. getEndStatDic gathers its input from the player's
 * inventory and getEnumyEndStatDic from a list of item indexes; both then run the same formula of
 * stat points, level row, equipment and totals. A lookup that fails throws LookupFailure, which
 * the public methods turn into an empty or zero result. Hero numbers and levels count from 1,
 * sheet rows from 0.
 */
#include "shell/Char.h"

#include "engine/Log.h"
#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace shell {

namespace {

// A lookup of the stat formula that cannot be answered; caught where the formula was asked.
struct LookupFailure {
    std::string what;
};

[[noreturn]] void failLookup(std::string what) { throw LookupFailure{std::move(what)}; }

// One row of a sheet, and how it was found (for the error text).
struct Row {
    std::string sheet;
    int index = -1;
    std::string where;
};

const AutoXmlParser& tables() {
    if (!AutoXmlParser::Instance) failLookup("the table store is not loaded");
    return *AutoXmlParser::Instance;
}

Row rowAt(const std::string& sheet, int index) {
    // Callers pass a number minus one, so a hero or level of 0 arrives as -1 and is refused here.
    if (index < 0) failLookup("sheet \"" + sheet + "\" has no row " + std::to_string(index));
    return Row{sheet, index, "row " + std::to_string(index)};
}

Row rowWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key) {
    int index = tables().sheetAttributeFind(sheet, keyColumn, key);
    if (index < 0) failLookup("sheet \"" + sheet + "\" has no row whose \"" + keyColumn + "\" is " + key);
    return Row{sheet, index, "\"" + keyColumn + "\" = " + key};
}

const std::string& text(const Row& row, const std::string& column) {
    return tables().getXmlAttributeIndexItem(row.sheet, column, row.index);
}

[[noreturn]] void notANumber(const Row& row, const std::string& column, const std::string& cell) {
    failLookup("sheet \"" + row.sheet + "\", " + row.where + ", column \"" + column + "\": \"" + cell +
               "\" is not a number");
}

int intOf(const Row& row, const std::string& column) {
    const std::string& cell = text(row, column);
    auto v = CellNumber::toInt(cell);
    if (!v) notANumber(row, column, cell);
    return *v;
}

// A rate; `percent` removes a "%" sign first (the number is used as it is, not divided).
float floatOf(const Row& row, const std::string& column, bool percent = false) {
    std::string cell = text(row, column);
    if (percent) std::erase(cell, '%');
    auto v = CellNumber::toFloat(cell);
    // std::from_chars also accepts "inf" and "nan", which would spread through every later sum, so
    // they are refused as well.
    if (!v || !std::isfinite(*v)) notANumber(row, column, cell);
    return *v;
}

// int(x): toward zero; a value outside the integers is refused rather than guessed.
int truncated(float x) {
    // 2147483520 is the largest float below 2^31. Casting a float of 2^31 or more to int is
    // undefined, so the check must come before the cast. Within the range 2.7 gives 2 and -2.7
    // gives -2.
    if (!std::isfinite(x) || std::fabs(x) >= 2147483520.0f) failLookup("a stat of " + StatMap::ofFloat(x) + " is out of range");
    return static_cast<int>(x);
}

// 2.5 gives 2 and 3.5 gives 4, where truncated would give 2 and 3. The stat-point spirit is the
// one value rounded this way.
int halfEven(float x) {
    if (!std::isfinite(x) || std::fabs(x) >= 2147483520.0f) failLookup("a stat of " + StatMap::ofFloat(x) + " is out of range");
    return static_cast<int>(std::nearbyint(x));  // the default rounding: halves to the even neighbour
}

// 0.12345 becomes 123.45, then 123, then 0.123.
double roundedToThousandths(double x) { return std::nearbyint(x * 1000.0) / 1000.0; }

// What a hero wears and leads, as data indexes.
struct Worn {
    int dataindex = 0;
    float evolution = 0;
};

// The common input of both callers, so the formula itself never looks at a Char or the inventory.
// Weapon and armour are required, while the two lists may be empty and hold data indexes, not
// inventory slots. An evolution left at 0 means a multiplier of 1.
struct FormulaInput {
    int charIndex = 0;
    int level = 0;
    Char::Points points{};
    Worn weapon, armour;
    std::vector<int> accessories;
    std::vector<int> followers;
    bool opponent = false;  // a plunder opponent's hero
};

// The stat-point part, from the hero's row of "abilitybasestate".
struct PointStats {
    float addExp = 0;
    int hp = 0, spirit = 0, att = 0, def = 0, mdef = 0, mag = 0;
};

// a[0] feeds attack, a[1] hit points and both defences, a[2] spirit, a[3] experience and magic. A
// "%" rate counts as the plain number: "2%" with 5 points adds 10. An opponent's def, mdef and mag
// stay 0.
PointStats pointStats(const Row& base, const Char::Points& a, bool opponent) {
    PointStats p;
    p.addExp = floatOf(base, "pexpbonus") * static_cast<float>(a[3]);
    p.hp = truncated(floatOf(base, "phpadd") * static_cast<float>(a[1]));
    p.spirit = halfEven(floatOf(base, "pspiritadd", true) * static_cast<float>(a[2]));
    p.att = truncated(floatOf(base, "pattadd", true) * static_cast<float>(a[0]));
    if (!opponent) {
        p.def = truncated(floatOf(base, "pdef") * static_cast<float>(a[1]));
        p.mdef = truncated(floatOf(base, "pmdef") * static_cast<float>(a[1]));
        p.mag = truncated(floatOf(base, "pmp") * static_cast<float>(a[3]));
    }
    return p;
}

// The level row's part.
struct LevelStats {
    int att = 0, def = 0, mdef = 0, mag = 0, hp = 0, spirit = 0, attS = 0, actingPower = 0;
    float dodge = 0, cri = 0, res = 0;
};

// Attack, both defences and magic take in the stat points here, but hp and spirit do not.
// putTotals adds those two later, so adding them here as well would count them twice.
LevelStats levelStats(const Row& lv, const PointStats& p) {
    LevelStats s;
    s.att = intOf(lv, "iatt") + p.att;
    s.def = intOf(lv, "idef") + p.def;
    s.mdef = intOf(lv, "imdef") + p.mdef;
    // This cell is read as a float and cut to a whole number, unlike the other whole-number stats
    // of the row.
    s.mag = truncated(floatOf(lv, "imp")) + p.mag;
    s.hp = intOf(lv, "ihp");
    s.spirit = intOf(lv, "ispirit");
    s.attS = intOf(lv, "iattspeed");
    s.dodge = floatOf(lv, "pdodge");
    s.cri = floatOf(lv, "phitrate");
    s.res = floatOf(lv, "presistance");
    s.actingPower = intOf(lv, "iactingpower");
    return s;
}

// The equipment's part.
struct EquipStats {
    float addExp = 0, dodge = 0, cri = 0, res = 0;
    int att = 0, def = 0, mdef = 0, mag = 0, attS = 0, attRange = 0;
};

struct WeaponArmour {
    int att = 0, mag = 0, def = 0, mdef = 0;
};

WeaponArmour weaponAndArmour(const FormulaInput& in, const Row& arms, const Row& armor) {
    // An evolution of 2 triples the item's value: a weapon with "iatt" 40 gives 3 * 40 = 120.
    float w = in.weapon.evolution + 1.0f, r = in.armour.evolution + 1.0f;
    WeaponArmour wa{truncated(w * static_cast<float>(intOf(arms, "iatt"))),
                    truncated(w * static_cast<float>(intOf(arms, "iskillamplify"))),
                    truncated(r * static_cast<float>(intOf(armor, "idef"))),
                    truncated(r * static_cast<float>(intOf(armor, "iskilldef")))};
    // Opponents get no set bonus.
    if (in.opponent) return wa;
    std::string weapon = std::to_string(in.weapon.dataindex);
    int set = tables().sheetAttributeFind("setitem", "iarmdataindex", weapon);
    // Only the one row found for the weapon is compared, and as text. The bonus applies when that
    // row names the worn armour too.
    if (set < 0 || tables().getXmlAttributeIndexItem("setitem", "iarmordataindex", set) != std::to_string(in.armour.dataindex))
        return wa;
    Row bonus{"setitem", set, "\"iarmdataindex\" = " + weapon};
    float attBuff = floatOf(bonus, "pattbuff") + 1.0f, defBuff = floatOf(bonus, "pdefbuff") + 1.0f;
    // The buff works on values that are already whole, so each is cut twice: 120 with a "pattbuff"
    // of 0.25 gives 150. Multiplying everything first and cutting once could give another result.
    return WeaponArmour{truncated(static_cast<float>(wa.att) * attBuff), truncated(static_cast<float>(wa.mag) * attBuff),
                        truncated(static_cast<float>(wa.def) * defBuff), truncated(static_cast<float>(wa.mdef) * defBuff)};
}

// Accessory percentages of attack and defence are taken from the weapon and armour values and
// summed apart, so accessories do not build on each other. With an attack of 100, two accessories
// of 0.25 add 25 each and give 150, not 156.
EquipStats equipStats(const FormulaInput& in, const Row& arms, const Row& armor, int physicalMag) {
    WeaponArmour wa = weaponAndArmour(in, arms, armor);
    EquipStats e;
    e.cri = floatOf(arms, "pcritical");
    e.attRange = intOf(arms, "iattrange");
    e.dodge = floatOf(armor, "pdodge");
    e.res = floatOf(armor, "presist");
    int accAtt = 0, accDef = 0;
    for (int index : in.accessories) {
        Row acc = rowWhere("accessary", "iitemdataindex", std::to_string(index));
        e.addExp += floatOf(acc, "plastattexp");
        // The comparison is on the text, so an exact "0" skips the parse. An empty cell is not "0"
        // and makes the whole formula fail.
        if (text(acc, "pskillamplify") != "0")
            wa.mag += truncated(static_cast<float>(physicalMag) * floatOf(acc, "pskillamplify"));
        if (text(acc, "pcritical") != "0") e.cri += floatOf(acc, "pcritical");
        if (text(acc, "presist") != "0") e.res += floatOf(acc, "presist");
        accAtt += intOf(acc, "iabsoluteatt") + truncated(static_cast<float>(wa.att) * floatOf(acc, "pabsoluteatt"));
        accDef += intOf(acc, "iabsolutedef") + truncated(static_cast<float>(wa.def) * floatOf(acc, "pabsolutedef"));
        wa.mdef += intOf(acc, "sskilldef");
    }
    e.att = wa.att + accAtt;
    e.def = wa.def + accDef;
    e.mdef = wa.mdef;
    e.mag = wa.mag;
    e.attS = intOf(arms, "iattackspeed");
    return e;
}

// physical_att, physical_def, physical_mdef and physical_mag already contain the stat points,
// while physical_hp and physical_spirit are the bare values of the level row.
void putPhysical(StatMap& m, const PointStats& p, const LevelStats& s) {
    m.put("physical_addExp", StatMap::ofFloat(p.addExp));
    m.put("physical_spirit", StatMap::ofInt(s.spirit));
    m.put("physical_hp", StatMap::ofInt(s.hp));
    m.put("physical_att", StatMap::ofInt(s.att));
    m.put("physical_def", StatMap::ofInt(s.def));
    m.put("physical_mdef", StatMap::ofInt(s.mdef));
    m.put("physical_mag", StatMap::ofInt(s.mag));
    m.put("physical_attS", StatMap::ofInt(s.attS));
    m.put("physical_dodge", StatMap::ofFloat(s.dodge));
    m.put("physical_cri", StatMap::ofFloat(s.cri));
    m.put("physical_res", StatMap::ofFloat(s.res));
}

void putEquip(StatMap& m, const EquipStats& e, float followerExp) {
    m.put("equip_addExp", StatMap::ofFloat(e.addExp));
    m.put("equip_att", StatMap::ofInt(e.att));
    m.put("equip_def", StatMap::ofInt(e.def));
    m.put("equip_mdef", StatMap::ofInt(e.mdef));
    m.put("equip_mag", StatMap::ofInt(e.mag));
    m.put("equip_attS", StatMap::ofInt(e.attS));
    m.put("equip_dodge", StatMap::ofFloat(e.dodge));
    m.put("equip_cri", StatMap::ofFloat(e.cri));
    m.put("equip_res", StatMap::ofFloat(e.res));
    m.put("equip_attRange", StatMap::ofInt(e.attRange));
    m.put("follwer_addExp", StatMap::ofFloat(followerExp));
}

void putTotals(StatMap& m, const PointStats& p, const LevelStats& s, const EquipStats& e, float followerExp) {
    // Float addition depends on its grouping, so another order of these three could change the
    // last digits.
    float addExp = (p.addExp + e.addExp) + followerExp;
    m.put("end_addExp", StatMap::ofDouble(roundedToThousandths(static_cast<double>(addExp))));
    m.put("end_actingpower", StatMap::ofInt(s.actingPower));
    // Spirit and hp get their stat points here; equipment adds nothing to either.
    m.put("end_spirit", StatMap::ofInt(s.spirit + p.spirit));
    m.put("end_hp", StatMap::ofInt(s.hp + p.hp));
    m.put("end_att", StatMap::ofInt(s.att + e.att));
    m.put("end_def", StatMap::ofInt(s.def + e.def));
    m.put("end_mdef", StatMap::ofInt(s.mdef + e.mdef));
    m.put("end_mag", StatMap::ofInt(s.mag + e.mag));
    // Attack speed has a floor: 40 + 30 is reported as 100.
    m.put("end_attS", StatMap::ofInt(std::max(100, s.attS + e.attS)));
    m.put("end_dodge", StatMap::ofFloat(s.dodge + e.dodge));
    m.put("end_cri", StatMap::ofFloat(s.cri + e.cri));
    m.put("end_res", StatMap::ofFloat(s.res + e.res));
}

// These values are copied as the sheets' text without a check that they are numbers. ElType comes
// from the armour, armsElType from the weapon.
void putLooks(StatMap& m, const Row& arms, const Row& armor, bool opponent) {
    m.put("ElType", text(armor, "iattribute"));
    if (!opponent) {
        m.put("armsElType", text(arms, "iattribute"));
        const std::string& model = text(arms, "iimageindex1");
        // The weapon type is the fourth character, so "1203" gives "3". Without this check a
        // three-character model would give an empty type, and a shorter one would throw
        // out_of_range, which `answered` does not catch.
        if (model.size() < 4) failLookup("sheet \"arms\", " + arms.where + ": model \"" + model + "\" has no fourth character");
        m.put("armsType", model.substr(3, 1));
    }
    m.put("attackScale", text(arms, "idamagescale"));
    m.put("attRange", text(arms, "iattrange"));
    m.put("ActionType", text(arms, "iarmstype"));
    m.put("MoveSpeed", "3");
}

// The steps build on each other: the hero's row names the level sheet, the level row needs the
// stat points, and the accessories need the resulting magic. For an opponent the map lacks cost,
// stat_def, stat_mdef, stat_mag, armsElType and armsType, so a reader must not count on those
// keys.
StatMap formula(const FormulaInput& in) {
    StatMap m;
    int cost = 0;
    float followerExp = 0;
    for (int index : in.followers) {
        Row f = rowWhere("follower", "idataindex", std::to_string(index));
        cost += intOf(f, "icommandcost");
        followerExp += floatOf(f, "pexpbonus");
    }
    if (!in.opponent) m.put("cost", StatMap::ofInt(cost));
    Row base = rowAt("abilitybasestate", in.charIndex - 1);
    PointStats p = pointStats(base, in.points, in.opponent);
    // Each hero's row names the sheet holding its levels; level 1 is that sheet's row 0.
    const std::string& levelSheet = text(base, "isheetname");
    if (levelSheet.empty()) failLookup("sheet \"abilitybasestate\", " + base.where + " names no level sheet");
    LevelStats s = levelStats(rowAt(levelSheet, in.level - 1), p);
    if (!in.opponent) {
        m.put("stat_def", StatMap::ofInt(p.def));
        m.put("stat_mdef", StatMap::ofInt(p.mdef));
        m.put("stat_mag", StatMap::ofInt(p.mag));
    }
    m.put("stat_hp", StatMap::ofInt(p.hp));
    m.put("stat_spirit", StatMap::ofInt(p.spirit));
    putPhysical(m, p, s);
    Row arms = rowWhere("arms", "iitemdataindex", std::to_string(in.weapon.dataindex));
    Row armor = rowWhere("armor", "iitemdataindex", std::to_string(in.armour.dataindex));
    EquipStats e = equipStats(in, arms, armor, s.mag);
    putEquip(m, e, followerExp);
    putTotals(m, p, s, e, followerExp);
    putLooks(m, arms, armor, in.opponent);
    return m;
}

// The input is gathered inside the try, so a failed inventory lookup ends the same way as a failed
// sheet lookup. The caller gets either a full map or an empty one, never a partly filled one.
StatMap answered(int charIndex, const std::function<FormulaInput()>& gather) {
    try {
        return formula(gather());
    } catch (const LookupFailure& f) {
        ELOG_ERROR("content error: the stats of hero {} cannot be computed: {}", charIndex, f.what);
        return StatMap{};
    }
}

// A key without a colon stands for an empty position.
bool noKey(const std::string& key) { return key.find(':') == std::string::npos; }

// The registered slot of a follower key; an unregistered key is not added: -1, logged.
int followerSlot(int charIndex, const std::string& key) {
    if (UserData::userSaveData) {
        const auto& dic = UserData::userSaveData->invenMonIndexDic;
        if (auto it = dic.find(key); it != dic.end()) return it->second;
    }
    ELOG_ERROR("hero {}: follower \"{}\" has no inventory slot", charIndex, key);
    return -1;
}

template <class T>
const T& inSlot(const std::vector<std::shared_ptr<T>>& list, int slot, const char* what) {
    // Refuses a negative slot, which includes the -1 of an empty position, a slot past the end and
    // a null entry. It throws, so it must be called where LookupFailure is caught.
    if (slot < 0 || slot >= static_cast<int>(list.size()) || !list[slot])
        failLookup(std::string("no ") + what + " in slot " + std::to_string(slot));
    return *list[slot];
}

const UserInfo& player() {
    if (!UserData::userInfo) failLookup("there is no player state");
    return *UserData::userInfo;
}

// Position 0 is the weapon and 1 the armour. The position is not checked against the list, so
// itemEquip must have at least two entries.
const Item& wornItem(const Char& c, int position) {
    return inSlot(player().hasItem, c.ItemEquip()[position], position == 0 ? "weapon" : "armour");
}

Row wornArmourRow(const Char& c) {
    return rowWhere("armor", "iitemdataindex", std::to_string(wornItem(c, 1).dataindex));
}

// The model number's text: "130", the hero number, the armour's "iimageindex".
std::string modelText(int charIndex, const std::string& armourIndex) {
    // The parts are joined as text, not added: hero 7 with an "iimageindex" of 12 gives "130712".
    return "130" + std::to_string(charIndex) + text(rowWhere("armor", "iitemdataindex", armourIndex), "iimageindex");
}

}  // namespace

// Each key yields exactly one entry, with -1 for an empty position, so the positions keep their
// meaning: weapon, armour, then accessories. Leaving out the empty ones would shift the rest.
std::vector<int> Char::ItemEquip() const {
    std::vector<int> out;
    for (const auto& key : itemEquip) {
        if (noKey(key) || !UserData::userSaveData) {
            out.push_back(-1);
            continue;
        }
        out.push_back(UserData::userSaveData->setItemInven(key));
    }
    return out;
}

// Both an empty key and an unregistered follower give -1, but only the second is logged.
// getEndStatDic passes over either.
std::vector<int> Char::FollwerIndex() const {
    std::vector<int> out;
    for (const auto& key : follwerIndex) {
        if (noKey(key)) {
            out.push_back(-1);
            continue;
        }
        out.push_back(followerSlot(charIndex, key));
    }
    return out;
}

int Char::WeaponIndex() const {
    try {
        Row arms = rowWhere("arms", "iitemdataindex", std::to_string(wornItem(*this, 0).dataindex));
        return intOf(arms, "iimageindex1");
    } catch (const LookupFailure& f) {
        ELOG_ERROR("content error: hero {}: no weapon model: {}", charIndex, f.what);
        return 0;
    }
}

int Char::DefIndex() const {
    int slot = ItemEquip()[1];
    // Tested here instead of through wornItem, so a hero without armour returns 0 with no error in
    // the log.
    if (slot < 0 || !UserData::userInfo || slot >= static_cast<int>(UserData::userInfo->hasItem.size()) ||
        !UserData::userInfo->hasItem[slot])
        return 0;
    std::string model = getEnumyDefIndex(std::to_string(UserData::userInfo->hasItem[slot]->dataindex));
    if (model.empty()) return 0;  // logged by the lookup
    if (auto v = CellNumber::toInt(model)) return *v;
    ELOG_ERROR("content error: hero {}: the model number \"{}\" is not a number", charIndex, model);
    return 0;
}

// Takes the armour's data index as an argument, so it also serves for armour that is not in the
// player's inventory. The hero number is still this hero's own.
std::string Char::getEnumyDefIndex(const std::string& defItemIndex) const {
    try {
        return modelText(charIndex, defItemIndex);
    } catch (const LookupFailure& f) {
        ELOG_ERROR("content error: hero {}: no armour model: {}", charIndex, f.what);
        return "";
    }
}

// Missing armour, a failed lookup and an empty cell all give "0". Unlike the other lookups this
// one logs nothing.
std::string Char::getElType() const {
    try {
        const std::string& code = text(wornArmourRow(*this), "iattribute");
        return code.empty() ? "0" : code;
    } catch (const LookupFailure&) {
        return "0";
    }
}

std::string Char::getElIconName(const std::string& iconPrefixName) const {
    try {
        // Icon names count from 1 and the sheet from 0: an "iattribute" of 2 with the prefix "ui_"
        // gives "ui_El_3".
        return iconPrefixName + "El_" + std::to_string(intOf(wornArmourRow(*this), "iattribute") + 1);
    } catch (const LookupFailure& f) {
        ELOG_ERROR("content error: hero {}: no element icon: {}", charIndex, f.what);
        return "";
    }
}

// `delta` allows a trial of stat points not yet spent: it is added to a copy, and addStat keeps
// its values.
StatMap Char::getEndStatDic(const std::optional<Points>& delta) const {
    return answered(charIndex, [&] {
        FormulaInput in{charIndex, level, addStat};
        if (delta)
            for (size_t i = 0; i < in.points.size(); ++i) in.points[i] += (*delta)[i];
        // Both items must be there. An empty weapon or armour position fails the lookup, and the
        // result is an empty map.
        const Item& weapon = wornItem(*this, 0);
        const Item& armour = wornItem(*this, 1);
        in.weapon = Worn{weapon.dataindex, weapon.evolution};
        in.armour = Worn{armour.dataindex, armour.evolution};
        std::vector<int> slots = ItemEquip();
        // Accessories start at position 2. An empty position is skipped, but a slot that holds no
        // item fails the whole computation.
        for (size_t pos = 2; pos < slots.size(); ++pos)
            if (slots[pos] != -1) in.accessories.push_back(inSlot(player().hasItem, slots[pos], "accessory").dataindex);
        for (int slot : FollwerIndex())
            if (slot != -1) in.followers.push_back(inSlot(player().hasMonster, slot, "follower").dataindex);
        return in;
    });
}

// The list holds item data indexes: weapon, armour, then up to three accessories, with further
// entries ignored. Evolution stays 0 and there are no followers, so neither adds to an opponent's
// stats.
StatMap Char::getEnumyEndStatDic(const std::vector<int>& enumyCharItem) const {
    return answered(charIndex, [&] {
        if (enumyCharItem.size() < 2) failLookup("an opponent's hero needs a weapon and an armour");
        FormulaInput in{charIndex, level, addStat};
        in.opponent = true;
        in.weapon.dataindex = enumyCharItem[0];
        in.armour.dataindex = enumyCharItem[1];
        // An entry of 100 or less counts as no accessory and is skipped without an error.
        for (size_t pos = 2; pos < enumyCharItem.size() && pos < 5; ++pos)
            if (enumyCharItem[pos] > 100) in.accessories.push_back(enumyCharItem[pos]);
        return in;
    });
}

}  // namespace shell

/*
 * Combines two followers or two items into one. Both handlers find the two records, read the price
 * from the row for the sum of their grades, and then take one of two paths. Equal grades are used
 * up for a newly drawn record; unequal grades strengthen the higher one and use up the lower.
 * Refusals leave before payment or any change to the record lists, with an empty reply or a
 * RequestError. On success the new or strengthened record stands last in its list, and both the
 * list and the user record are written.
 */
#include "server/CombineRoutes.h"

#include "server/ClassWalk.h"
#include "server/JsonFields.h"
#include "server/RecordKeys.h"
#include "server/RuleRandom.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <algorithm>
#include <optional>

namespace server {

namespace {
// The position of the record whose key is `key`: the first or the last one in list order.
template <class List, class KeyOf>
size_t position(const List& list, const std::string& key, bool last, KeyOf keyOf, const char* formKey) {
    // The list size stands for not found, so an empty list also ends in the RequestError, which
    // names the form field at fault.
    size_t found = list.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (keyOf(list[i]) == key) {
            found = i;
            if (!last) break;
        }
    if (found == list.size()) throw RequestError(formKey, std::string("\"") + formKey + "\" names no record: " + key);
    return found;
}

template <class List>
void removeBoth(List& list, size_t a, size_t b) {
    // The higher position goes first, because erasing shifts everything behind it. For positions 1
    // and 3, erasing 3 leaves 1 valid, while erasing 1 first would move the other record to 2.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::max(a, b)));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(a, b)));
}

// Drops the material and moves the target to the end of the list.
template <class List>
void dropMaterialMoveTarget(List& list, size_t target, size_t material) {
    // Copied before the erasures, which remove the target as well. From {a, b, c} with target a
    // and material b, the list becomes {c, a}.
    auto t = list[target];
    removeBoth(list, target, material);
    list.push_back(std::move(t));
}

// What a strengthening adds: below the first chance the first value (history 0), else the second (1).
struct Strengthening {
    float added;
    int history;
};

Strengthening strengthening(float roll, const std::string& sheet, int row, const std::string& valuePrefix) {
    float chance = ServerSheets::floatWhere(sheet, "imixclass", row, "pprobability1");
    float first = ServerSheets::floatWhere(sheet, "imixclass", row, valuePrefix + "1");
    float second = ServerSheets::floatWhere(sheet, "imixclass", row, valuePrefix + "2");
    // With a chance of 0.7, a roll of 0.69 adds the first value and a roll of 0.7 the second. Both
    // outcomes strengthen; they differ in the amount and in the history entry.
    return roll < chance ? Strengthening{first, 0} : Strengthening{second, 1};
}

// A combine's new grade: the same below "pmixfail" of the shared grade's row, else one more.
int combinedGrade(float roll, const std::string& sheet, int grade) {
    // The row is that of the shared grade, not of the sum used for the price: two records of grade
    // 2 are priced by row 4 but read "pmixfail" from row 2. If that is 0.5, a roll of 0.4 stays at
    // grade 2 and 0.5 gives grade 3.
    return roll < ServerSheets::floatWhere(sheet, "imixclass", grade, "pmixfail") ? grade : grade + 1;
}

template <class Record>
void strengthen(Record& target, const Strengthening& st) {
    // The increase accumulates over all strengthenings, and the history gains one entry each time
    // the count rises by one.
    target.rateOfIncrease += st.added;
    target.strengthenHistory.push_back(st.history);
    target.strengthenCount += 1;
}

// Which sheets an item's data index family uses.
struct ItemKind {
    const char* sheet;
    const char* strengthenSheet;
    const char* priceColumn;
    bool armour;
};

std::optional<ItemKind> itemKind(int dataIndex) {
    // The remainder folds indexes from 9900000 upwards onto the low ranges, so 20005 and 9920005
    // both count as arms. Whatever falls outside the two ranges, accessories among them, has no
    // kind and cannot be combined.
    int family = dataIndex % 9900000;
    if (family >= 20000 && family < 30000) return ItemKind{"arms", "armsstrengthen", "iarmscost", false};
    if (family >= 30000 && family < 40000) return ItemKind{"armor", "armorstrengthen", "iarmororcost", true};
    return std::nullopt;
}
}  // namespace

namespace routes {

std::string followerStren(CLogicClients& s, const Request& r) {
    const std::string& keyA = r.form.text("f_keyA");
    const std::string& keyB = r.form.text("f_keyB");
    // One follower given twice would be both target and material, and removeBoth would erase two
    // positions for one record.
    if (keyA == keyB) throw RequestError("f_keyB", "\"f_keyA\" and \"f_keyB\" name one follower");
    auto fKey = [](const DefinedUserfollow& f) -> const std::string& { return f.f_key; };
    size_t a = position(s.followinfo, keyA, false, fKey, "f_keyA");
    size_t b = position(s.followinfo, keyB, false, fKey, "f_keyB");
    int gradeA = s.followinfo[a].grade;
    int gradeB = s.followinfo[b].grade;
    int price = ServerSheets::intWhere("followerstrengthen", "imixclass", gradeA + gradeB, "imixcost");
    ELOG_DEBUG("follower grade {}", gradeA < 0 ? gradeB : gradeA);
    ELOG_DEBUG("honour {} price {}", s.userinfo.honor, price);
    // Honour must exceed the price: at a price of 100, a player with 100 is refused and one with
    // 101 goes on.
    if (s.userinfo.honor <= price) return "";

    std::string reply;
    if (gradeA == gradeB) {
        s.objects.clear();
        // The grade roll comes before the pick, and both draw from s.random(), so changing their
        // order changes the result for a given sequence.
        float roll = s.random().roll();
        int grade = combinedGrade(roll, "followerstrengthen", gradeA);
        s.objects = ClassWalk::rows("follower", "idataindex", "imax", grade, false);
        const DrawCandidate* c = ClassWalk::pick(s.objects, s.random());
        if (!c) {
            ELOG_ERROR("follower combine: no follower of grade {}; nothing taken", grade);
            s.objects.clear();
            return "";
        }
        // Built while s.objects is still filled, since c points into it. The positions a and b
        // also stay valid until removeBoth, because nothing has touched followinfo yet.
        DefinedUserfollow made(RecordKeys::drawnFollowerKey(s), s.userinfo.key, c->dataIndex, grade, -1, -1, 0, 0.0f,
                               c->maxStrengthenCount);
        ELOG_DEBUG("follower combine: picked {} of {}", c - s.objects.data(), s.objects.size());
        s.objects.clear();
        s.userinfo.honor -= price;
        removeBoth(s.followinfo, a, b);
        s.followinfo.push_back(made);
        reply = jsonf::render(made.toJson());
    } else {
        // The higher grade survives, whichever form field named it: grades 2 and 5 make the second
        // follower the target.
        size_t target = gradeA > gradeB ? a : b;
        size_t material = target == a ? b : a;
        const DefinedUserfollow& t = s.followinfo[target];
        // Tested before the roll and the payment, so a follower at its limit costs nothing and the
        // material is kept.
        if (t.strengthenCount >= t.maxStrengthenCount) return "";
        float roll = s.random().roll();
        auto st = strengthening(roll, "followerstrengthen", gradeA + gradeB, "fincreasevalue");
        s.userinfo.honor -= price;
        // Strengthening comes before the move, because target is a position that no longer holds
        // once the list is rearranged. Afterwards the record is found at the back, which the reply
        // relies on.
        strengthen(s.followinfo[target], st);
        dropMaterialMoveTarget(s.followinfo, target, material);
        reply = jsonf::render(s.followinfo.back().toJson());
        ELOG_DEBUG("follower strengthened: {}", reply);
    }
    s.writeUserInfo();
    s.rewriteFollowerList();
    return reply;
}

std::string itemStren(CLogicClients& s, const Request& r) {
    s.objects.clear();
    const std::string& keyA = r.form.text("i_keyA");
    const std::string& keyB = r.form.text("i_keyB");
    if (keyA == keyB) throw RequestError("i_keyB", "\"i_keyA\" and \"i_keyB\" name one item");
    auto iKey = [](const DefinedUserItem& i) -> const std::string& { return i.i_key; };
    // When keys repeat, the last match counts here, while the follower combine takes the first.
    size_t a = position(s.itemInfo, keyA, true, iKey, "i_keyA");
    size_t b = position(s.itemInfo, keyB, true, iKey, "i_keyB");
    auto kind = itemKind(s.itemInfo[a].index);
    if (!kind) return "";
    // Item grades come from the sheet by data index, whereas the follower combine uses the grade
    // stored in the record.
    int gradeA = ServerSheets::intWhere(kind->sheet, "iitemdataindex", s.itemInfo[a].index, "iclass");
    int gradeB = ServerSheets::intWhere(kind->sheet, "iitemdataindex", s.itemInfo[b].index, "iclass");
    int price = ServerSheets::intWhere(kind->strengthenSheet, "imixclass", gradeA + gradeB, kind->priceColumn);
    // As with honour, gold equal to the price is not enough.
    if (s.userinfo.gold <= price) return "";

    std::string reply;
    if (gradeA == gradeB) {
        float roll = s.random().roll();
        int grade = combinedGrade(roll, kind->strengthenSheet, gradeA);
        // Unlike the forge, a combine may give rows the forge never draws.
        s.objects = ClassWalk::rows(kind->sheet, "iitemdataindex", "imax", grade, false);
        const DrawCandidate* c = ClassWalk::pick(s.objects, s.random());
        // Left before any gold is taken, so both items remain when the new grade has no rows.
        if (!c) {
            ELOG_ERROR("item combine: no {} row of grade {}; nothing taken", kind->sheet, grade);
            s.objects.clear();
            return "";
        }
        DefinedUserItem made(RecordKeys::itemKey(s), c->dataIndex, 0.0f, grade, -1, 0, c->maxStrengthenCount);
        s.objects.clear();
        s.userinfo.gold -= price;
        s.itemInfo.push_back(made);
        // The new item was appended behind both old ones, so a and b still point at the right
        // records and the new one ends up last.
        removeBoth(s.itemInfo, a, b);
        reply = jsonf::render(made.toJson());
    } else {
        size_t target = gradeA > gradeB ? a : b;
        size_t material = target == a ? b : a;
        const DefinedUserItem& t = s.itemInfo[target];
        if (kind->armour) ELOG_DEBUG("armour strengthening: limit {} count {}", t.maxStrengthenCount, t.strengthenCount);
        // An item already at its limit is refused before the roll, with gold and material
        // untouched.
        if (t.strengthenCount >= t.maxStrengthenCount) return "";
        float roll = s.random().roll();
        auto st = strengthening(roll, kind->strengthenSheet, gradeA + gradeB, "pfincreasevalue");
        s.userinfo.gold -= price;
        strengthen(s.itemInfo[target], st);
        // The target moves to the end, and the reply is read from there.
        dropMaterialMoveTarget(s.itemInfo, target, material);
        reply = jsonf::render(s.itemInfo.back().toJson());
        if (kind->armour) ELOG_DEBUG("armour strengthened: {}", reply);
    }
    s.rewriteItemList();
    s.writeUserInfo();
    return reply;
}

}  // namespace routes

}  // namespace server

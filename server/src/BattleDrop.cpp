/*
 * Decides what a battle drops and adds it to the player's records. A caller reads a table of four
 * grades and chances from a sheet row, passes it to roll, and gets a drop holding a follower, an
 * item or nothing. Rolling uses s.objects as scratch space and adds nothing to the follower or
 * item lists; that happens only in book.
 */
#include "server/BattleDrop.h"

#include "server/CLogicClients.h"
#include "server/ClassWalk.h"
#include "server/RecordKeys.h"
#include "server/RuleRandom.h"
#include "server/ServerSheets.h"
#include "engine/Log.h"

namespace server {

namespace {
enum Kind { Follower = 1, Weapon, Armour, Accessory };

// Both column arrays follow the order of Kind, because a kind minus one is the index into them and
// into the table.
constexpr const char* kGradeColumns[] = {"ifollower", "iweapon", "parmor", "passistequip"};
constexpr const char* kChanceColumns[] = {"pfollowerrate", "pweaponrate", "parmorrate", "passistequiprate"};

std::vector<DrawCandidate> candidates(int kind, int grade) {
    switch (kind) {
        case Follower: return ClassWalk::rows("follower", "idataindex", "imax", grade, false);
        case Weapon: return ClassWalk::rows("arms", "iitemdataindex", "imax", grade, false);
        case Armour: return ClassWalk::rows("armor", "iitemdataindex", "imax", grade, false);
        // Accessories have no limit column, so their limit becomes -1, and only rows whose
        // idropdivide is -1 take part.
        default: return ClassWalk::rows("accessary", "iitemdataindex", "", grade, true);
    }
}
}  // namespace

BattleDrop::Table BattleDrop::read(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                                   const std::string& suffix) {
    Table t;
    for (size_t i = 0; i < 4; ++i) {
        t.grades[i] = ServerSheets::intWhere(sheet, keyColumn, key, kGradeColumns[i] + suffix);
        float p = ServerSheets::floatWhere(sheet, keyColumn, key, kChanceColumns[i] + suffix);
        // A chance of -1 counts as zero, which gives the kind an empty interval. With chances
        // 0.25, -1 and 0.5, a roll of 0.3 passes over the second kind and hits the third.
        t.chances[i] = p == -1.0f ? 0.0f : p;
    }
    return t;
}

BattleDrop BattleDrop::roll(CLogicClients& s, const Table& table) {
    BattleDrop drop;
    s.objects.clear();
    float r = s.random().roll();
    int kind = ClassWalk::walk(
        r, 4, [&](int k) { return table.chances[static_cast<size_t>(k - 1)]; },
        [&](int k) { return candidates(k, table.grades[static_cast<size_t>(k - 1)]); }, s.objects);
    // The roll lay at or above the sum of the four chances.
    if (kind == 0) return drop;
    const DrawCandidate* c = ClassWalk::pick(s.objects, s.random());
    int grade = table.grades[static_cast<size_t>(kind - 1)];
    if (!c) {
        ELOG_WARN("battle drop: roll {} hit kind {} of class {}, which has no rows; nothing drops", r, kind, grade);
        s.objects.clear();
        return drop;
    }
    if (kind == Follower)
        drop.follower_.emplace(RecordKeys::drawnFollowerKey(s), s.userinfo.key, c->dataIndex, grade, -1, -1, 0, 0.0f,
                               c->maxStrengthenCount);
    else
        drop.item_.emplace(RecordKeys::itemKey(s), c->dataIndex, 0.0f, grade, -1, 0, c->maxStrengthenCount);
    // The picked candidate points into s.objects, so the list is cleared only after the new record
    // has taken its values.
    s.objects.clear();
    return drop;
}

void BattleDrop::book(CLogicClients& s) const {
    if (follower_) s.followinfo.push_back(*follower_);
    if (item_) s.itemInfo.push_back(*item_);
}

const std::string& BattleDrop::key() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return follower_ ? follower_->f_key : item_ ? item_->i_key : none;
}

int BattleDrop::dataIndex() const { return follower_ ? follower_->index : item_ ? item_->index : -1; }

}  // namespace server

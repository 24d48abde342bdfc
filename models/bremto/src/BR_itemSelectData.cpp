#include "bremto/BR_itemSelectData.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Text.h"


namespace models::bremto {

namespace {
// The whole cell as a number into `out`; false (and `out` as it was) when it is not one.
bool toInt(const std::string& s, int& out) {
    const auto v = engine::text::parseInt(s);
    if (v) out = *v;
    return v.has_value();
}
}  // namespace

engine::Ref<BR_itemSelectData> BR_itemSelectData::my;

void BR_itemSelectData::describe(engine::TypeInfo<BR_itemSelectData>& t) { t.base<engine::Behaviour>(); }

void BR_itemSelectData::awake() {
    my = this;
    item = {};
    limitItemList = {};
}

bool BR_itemSelectData::validClass(int classIndex) const {
    if (classIndex >= 0 && classIndex < kClasses) return true;
    ELOG_ERROR("BR_itemSelectData: class {} is outside 0 to {}", classIndex, kClasses - 1);
    return false;
}

void BR_itemSelectData::setItemName(int classIndex, const std::string& itemName) {
    if (validClass(classIndex)) item[classIndex] = itemName;
}

std::string BR_itemSelectData::getItemName(int classIndex) const { return validClass(classIndex) ? item[classIndex] : ""; }

bool BR_itemSelectData::setLimitItem(int classIndex, int itemLevel, const std::string& itemName) {
    return validClass(classIndex) && limitItemList[classIndex].emplace(itemLevel, limitItem(itemLevel, itemName)).second;
}

limitItem BR_itemSelectData::getLimitItem(int classIndex, int itemLevel) const {
    if (!validClass(classIndex)) return {};
    auto it = limitItemList[classIndex].find(itemLevel);
    return it == limitItemList[classIndex].end() ? limitItem() : it->second;
}

// Walks the levels 1, 2, ... below the number of records for the first item numbered below the
// class's current one. When that item's level limit is above the character's level the answer is
// the class entry at the limit minus one (at least 1); an entry beyond the four classes, a missing
// level or an item name that is no number gives the current item instead.
std::string BR_itemSelectData::getItemName(int classIndex, int curCharLevel) const {
    if (!validClass(classIndex)) return "";
    auto& levels = limitItemList[classIndex];
    int current = 0;
    if (!toInt(item[classIndex], current)) return item[classIndex];
    for (int k = 1; k < static_cast<int>(levels.size()); ++k) {
        auto it = levels.find(k);
        int number = 0;
        if (it == levels.end() || !toInt(it->second.name, number) || number >= current) continue;
        if (it->second.limitLevel <= curCharLevel) break;
        int index = std::max(1, it->second.limitLevel - 1);
        if (index < kClasses) return item[index];
        ELOG_ERROR("BR_itemSelectData: level limit {} points past the {} classes", it->second.limitLevel, kClasses);
        break;
    }
    return item[classIndex];
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BR_itemSelectData)

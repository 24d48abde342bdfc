#pragma once
// Item choices per class (0 to 3): the current item name of each class and, per class, the item
// level to its level-limit record.
#include "engine/Component.h"

#include <array>
#include <map>
#include <string>

namespace models::bremto {

class limitItem {
public:
    limitItem() = default;
    limitItem(int limitLevel, std::string name) : limitLevel(limitLevel), name(std::move(name)) {}
    int LimitLevel() const { return limitLevel; }
    const std::string& Name() const { return name; }

    int limitLevel = 0;
    std::string name;
};

class BR_itemSelectData : public engine::Behaviour {
public:
    static constexpr int kClasses = 4;
    static void describe(engine::TypeInfo<BR_itemSelectData>& t);
    static engine::Ref<BR_itemSelectData> my;

    void awake() override;

    void setItemName(int classIndex, const std::string& itemName);
    std::string getItemName(int classIndex) const;
    int getItemCount() const { return kClasses; }
    // Adds the record under itemLevel; a level that has one keeps it (false).
    bool setLimitItem(int classIndex, int itemLevel, const std::string& itemName);
    // The class's record for that level; an empty record when there is none.
    limitItem getLimitItem(int classIndex, int itemLevel) const;
    // The item for a character of that level (see models/README.md).
    std::string getItemName(int classIndex, int curCharLevel) const;

    std::array<std::string, kClasses> item;
    std::array<std::map<int, limitItem>, kClasses> limitItemList;

private:
    bool validClass(int classIndex) const;
};

}  // namespace models::bremto

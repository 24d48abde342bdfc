#pragma once
// One skill slot: its kind and the skill's row key in "activeskill" ("idataindex"), -1 when empty.
// A unit group holds five (slots 0 to 2 active, 3 and 4 passive); each skill button holds one.

namespace battle {

enum class SkillType { Passive = 0, Active = 1 };

struct SkillInfo {
    SkillType type = SkillType::Passive;
    int dataIndex = -1;

    SkillType Type() const { return type; }
    void setType(SkillType t) { type = t; }
    int DataIndex() const { return dataIndex; }
    void setDataIndex(int i) { dataIndex = i; }
};

}  // namespace battle

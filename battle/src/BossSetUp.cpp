/*
 * Fills the boss's stats from a sheet row or from a list of names and values. monster() reads the
 * cells it requires before it changes the boss, then writes the critical chance and the event
 * skill settings itself and gives the remaining stats to boss.setParameters as pairs. pairs()
 * parses each value, writes it to the matching stats and reports the HP at the end. An "hp" pair
 * sets maximum and current HP together, so loading a row also refills the boss.
 */
#include "BossSetUp.h"

#include "BossIntake.h"
#include "battle/BossChar.h"
#include "battle/SheetRow.h"
#include "bremto/WeaponSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "shell/CellNumber.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace battle {

namespace {

// The match is exact: "Att", "ATT" and "att" are accepted in pairs(), but "aTT" is not and changes
// no stat.
bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

}  // namespace

void BossSetUp::monster(const std::string& dataIndex) {
    // The size is tested first because a shorter index has no fifth character. "10029" is an event
    // boss, "10092" is not.
    const bool event = dataIndex.size() > 4 && dataIndex[4] == '9';
    const std::string sheet = event ? "eventbossmob" : "normalmob";
    SheetRow row(sheet, "idataindex", dataIndex);
    std::vector<std::string> cells;
    // The cells are read by position further down, such as 8 for "pcritical" and 10 for
    // "ishootindex", so inserting a column means renumbering them. "itype" only has to be present;
    // its value is not used.
    for (const char* column : {"ihp", "idef", "iatt", "iattspeed", "pdodge", "presistance", "imp", "iskilldef",
                               "pcritical", "itype", "ishootindex"}) {
        auto v = row.text(column);
        if (!v) return;
        cells.push_back(*v);
    }
    const std::string& shoot = cells[10];
    // A shoot index of "-1" fixes the range at 1; any other takes it from the sheet, where a
    // missing cell ends the set-up below.
    std::optional<std::string> range = shoot != "-1" ? row.text("iattdistance") : std::optional<std::string>("1");
    std::string crit = cells[8];
    // "15%" becomes "15" here and is stored as 0.15.
    crit.erase(std::remove(crit.begin(), crit.end(), '%'), crit.end());
    auto critical = shell::CellNumber::toFloat(crit);
    if (!range || !critical) {
        ELOG_ERROR("sheet \"{}\", idataindex \"{}\": no range or critical chance", sheet, dataIndex);
        return;
    }
    if (event) {
        // The fallback "-1" is the key that BossSkills treats as no skill.
        boss.timeSkillIndex1 = row.text("itimeskillindex1").value_or("-1");
        boss.timeSkillIndex2 = row.text("itimeskillindex2").value_or("-1");
        boss.hpSkillIndex1 = row.text("ihpskillindex1").value_or("-1");
        boss.hpSkillIndex2 = row.text("ihpskillindex2").value_or("-1");
        // The sheet's seconds become ticks, the unit of the clock value that BossSkills compares
        // them with.
        boss.timeSkilluseTime = static_cast<int64_t>(row.toInt("iskilltimeuse").value_or(0)) * BossChar::kTicksPerSecond;
        boss.hpskillUseHp = row.toInt("iskillhpuse").value_or(0);
        boss.listskillCoolTime = static_cast<int64_t>(row.toInt("idelaytime").value_or(0)) * BossChar::kTicksPerSecond;
        boss.moveSkillType = row.text("imovement").value_or("-1");
    }
    boss.stats.cri = boss.stats.endCri = *critical / 100.0f;
    if (auto* weapon = boss.gameObject()->getComponent<models::bremto::WeaponSupport>())
        weapon->setObjectName(shoot != "-1" ? shoot : "");
    boss.setParameters({"hp", cells[0], "def", cells[1], "att", cells[2], "attrange", *range, "attspeed", cells[3],
                   "dodge", cells[4], "res", cells[5], "mag", cells[6], "mdef", cells[7]});
    // Sent after setParameters, so that the bar starts from the new maximum HP.
    if (engine::GameObject* bar = boss.HpBar()) bar->sendMessage("init", engine::Value(boss.stats.hp));
}

void BossSetUp::pairs(const std::vector<std::string>& pairs) {
    if (pairs.size() % 2 != 0) {
        ELOG_ERROR("setParameters Error: requires an even number of arguments!");
        return;
    }
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string& name = pairs[i];
        const std::string& value = pairs[i + 1];
        if (oneOf(name, {"Heal", "heal", "HEAL"})) {
            ELOG_INFO("heal : {}", value);
            continue;
        }
        auto f = shell::CellNumber::toFloat(value);
        if (!f) {
            ELOG_ERROR("setParameters: \"{}\" is not a number for \"{}\"", value, name);
            // A bad value costs its own pair only; the pairs after it are still applied.
            continue;
        }
        // The fraction is cut off for the whole-number stats, so "12.9" gives 12; dodge,
        // resistance, range and attack speed keep the float.
        const int n = static_cast<int>(*f);
        if (oneOf(name, {"Att", "ATT", "att"})) boss.stats.att = boss.stats.endAtt = n;
        else if (oneOf(name, {"def", "Def", "DEF"})) boss.stats.def = boss.stats.endDef = n;
        else if (oneOf(name, {"mdef", "mDef", "MDEF"})) boss.stats.mdef = boss.stats.endMdef = n;
        else if (oneOf(name, {"hp", "Hp", "HP"})) boss.stats.hp = boss.stats.curHp = n;
        else if (oneOf(name, {"mag", "Mag", "MAG"})) boss.stats.mag = boss.stats.endMag = n;
        else if (oneOf(name, {"dodge", "Dodge", "DODGE"})) boss.stats.dodge = boss.stats.endDodge = *f;
        else if (oneOf(name, {"res", "Res", "RES"})) boss.stats.endRes = *f;
        else if (oneOf(name, {"attrange", "AttackRange"})) boss.setParameter("AttackRange", engine::Value(*f));
        else if (oneOf(name, {"AttSpeed", "attspeed"})) {
            // The value is in hundredths: 150 is stored as 1.5, and the same number is passed on
            // as "attCoolTime".
            boss.stats.attspeed = boss.stats.endAttSpeed = *f * 0.01f;
            boss.setParameter("attCoolTime", engine::Value(boss.stats.attspeed));
        }
    }
    BossIntake(boss).reportHp();
}

}  // namespace battle

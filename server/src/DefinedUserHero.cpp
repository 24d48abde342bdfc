/*
 * Holds one hero of a user and converts it to and from JSON, with the constructor taking the plain
 * numbers and the lists being filled in afterwards. Loading is stricter than saving: toJson writes
 * whatever the lists hold, while fromJson refuses a record in which one of four lists is empty.
 */
#include "server/DefinedUserHero.h"

#include "server/JsonFields.h"
#include "server/ServerErrors.h"
#include "engine/Json.h"

namespace server {

using engine::Json;

DefinedUserHero::DefinedUserHero(int index_, int level_, int exp_, int formation_, int actingPower_,
                                 int64_t actingPowerChargeTime_)
    : index(index_), level(level_), exp(exp_), formation(formation_), actingPower(actingPower_),
      actingPowerChargeTime(actingPowerChargeTime_) {}

Json DefinedUserHero::toJson() const {
    Json j = Json::object();
    j["index"] = index;
    j["level"] = level;
    j["exp"] = exp;
    j["equipSkill"] = equipSkill;
    j["equipItemInfo"] = equipItemInfo;
    j["equipItemindexs"] = equipItemindexs;
    j["equipFollowerInfo"] = equipFollowerInfo;
    j["equipFollowerIndexs"] = equipFollowerIndexs;
    j["formation"] = formation;
    j["addedStat"] = addedStat;
    j["actingPower"] = actingPower;
    j["actingPowerChargeTime"] = actingPowerChargeTime;
    j["retentionSkillList"] = retentionSkillList;
    return j;
}

namespace {
// Takes the list by value and hands it back, so it can wrap a list reader within one assignment.
// The key serves only the error text.
template <class T>
std::vector<T> nonEmpty(std::vector<T> v, const char* key) {
    if (v.empty()) throw FileFormatError(std::string("\"") + key + "\" is empty");
    return v;
}
}  // namespace

DefinedUserHero DefinedUserHero::fromJson(const Json& o) {
    using namespace jsonf;
    // One field after another, so an error names the first bad key.
    int index = integer(o, "index");
    int level = integer(o, "level");
    int exp = integer(o, "exp");
    int formation = integer(o, "formation");
    int actingPower = integer(o, "actingPower");
    // The charge time is not read from the record; a loaded hero starts with 0 there.
    DefinedUserHero h(index, level, exp, formation, actingPower, 0);
    h.equipSkill = nonEmpty(intList(o, "equipSkill"), "equipSkill");
    h.equipItemInfo = nonEmpty(textList(o, "equipItemInfo"), "equipItemInfo");
    h.equipItemindexs = nonEmpty(intList(o, "equipItemindexs"), "equipItemindexs");
    h.addedStat = nonEmpty(intList(o, "addedStat"), "addedStat");
    // The follower lists and the retention list do not pass through nonEmpty, so a hero without
    // followers still loads.
    h.equipFollowerInfo = textList(o, "equipFollowerInfo", false);
    h.equipFollowerIndexs = intList(o, "equipFollowerIndexs", false);
    h.retentionSkillList = intList(o, "retentionSkillList", false);
    return h;
}

}  // namespace server

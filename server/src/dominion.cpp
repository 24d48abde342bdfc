/*
 * Turns one dominion into a JSON object and back, handing each list element to its own toJson or
 * fromJson, so element order is kept both ways. Reading insists on entries in morvaneStageList but
 * accepts input without missionStageList.
 */
#include "server/dominion.h"

#include "server/JsonFields.h"
#include "server/ServerErrors.h"
#include "engine/Json.h"

namespace server {

using engine::Json;

dominion::dominion(int dominionIndex_, int progress) : dominionIndex(dominionIndex_), morvaneProgressStage(progress) {}

Json dominion::toJson() const {
    Json j = Json::object();
    j["dominionIndex"] = dominionIndex;
    j["morvaneProgressStage"] = morvaneProgressStage;
    Json stages = Json::array();
    for (auto& s : morvaneStageList) stages.push_back(s.toJson());
    j["morvaneStageList"] = std::move(stages);
    Json missions = Json::array();
    for (auto& m : missionStageList) missions.push_back(m.toJson());
    j["missionStageList"] = std::move(missions);
    return j;
}

dominion dominion::fromJson(const Json& o) {
    dominion d;
    d.dominionIndex = jsonf::integer(o, "dominionIndex");
    d.morvaneProgressStage = jsonf::integer(o, "morvaneProgressStage");
    const Json& stages = jsonf::array(o, "morvaneStageList");
    // Checked before an element is parsed, so a dominion returned from here holds at least one
    // morvaneStage.
    if (stages.empty()) throw FileFormatError("\"morvaneStageList\" is empty");
    for (auto& s : stages) d.morvaneStageList.push_back(morvaneStage::fromJson(s));
    auto it = o.find("missionStageList");
    // A missing key and an explicit null both add no missions; another non-array value, such as 0
    // or {}, throws.
    if (it != o.end() && !it->is_null()) {
        if (!it->is_array()) throw FileFormatError("\"missionStageList\" is not an array");
        for (auto& m : *it) d.missionStageList.push_back(missionStage::fromJson(m));
    }
    return d;
}

}  // namespace server

/*
 * Converts one stage's clear record to a JSON object and back, the reader filling only the index,
 * clear count and clear time.
 */
#include "server/morvaneStage.h"

#include "server/JsonFields.h"
#include "engine/Json.h"

namespace server {

morvaneStage::morvaneStage(int stageIndex_, int clearCount, int clearTime)
    : stageIndex(stageIndex_), stageClearCount(clearCount), stageClearTime(clearTime) {}

engine::Json morvaneStage::toJson() const {
    engine::Json j = engine::Json::object();
    j["stageIndex"] = stageIndex;
    j["stageStar"] = stageStar;
    j["stageClearCount"] = stageClearCount;
    j["stageClearTime"] = stageClearTime;
    j["stageRoundRate"] = stageRoundRate;
    return j;
}

morvaneStage morvaneStage::fromJson(const engine::Json& o) {
    // stageStar and stageRoundRate keep their default-constructed values here, so a write followed
    // by a read does not carry them over.
    morvaneStage s;
    s.stageIndex = jsonf::integer(o, "stageIndex");
    s.stageClearCount = jsonf::integer(o, "stageClearCount");
    s.stageClearTime = jsonf::integer(o, "stageClearTime");
    return s;
}

}  // namespace server

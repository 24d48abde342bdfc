/*
 * Converts one mission's clear record to a JSON object and back, with toJson writing one key more
 * than fromJson asks for.
 */
#include "server/missionStage.h"

#include "server/JsonFields.h"
#include "engine/Json.h"

namespace server {

missionStage::missionStage(int missionIndex_, int clearCount, int clearTime, int clear)
    : missionIndex(missionIndex_), missionClearCount(clearCount), missionClearTime(clearTime), missionClear(clear) {}

engine::Json missionStage::toJson() const {
    engine::Json j = engine::Json::object();
    j["missionIndex"] = missionIndex;
    j["missionClearCount"] = missionClearCount;
    j["missionClearTime"] = missionClearTime;
    j["missionClear"] = missionClear;
    j["missionRoundRate"] = missionRoundRate;
    return j;
}

missionStage missionStage::fromJson(const engine::Json& o) {
    // Starts from a default-constructed record; missionRoundRate keeps that starting value,
    // whatever number the JSON carries under its key, because only the four members below are
    // assigned.
    missionStage m;
    m.missionIndex = jsonf::integer(o, "missionIndex");
    m.missionClearCount = jsonf::integer(o, "missionClearCount");
    m.missionClearTime = jsonf::integer(o, "missionClearTime");
    m.missionClear = jsonf::integer(o, "missionClear");
    return m;
}

}  // namespace server

/*
 * Converts one tribute's clear record to a JSON object and back, including an optional last-take
 * text that may be absent.
 */
#include "server/tributeStage.h"

#include "server/JsonFields.h"
#include "engine/Json.h"

namespace server {

using engine::Json;

tributeStage::tributeStage(int tributeIndex_, int clearCount, int clearTime, int clearStar)
    : tributeIndex(tributeIndex_), tributeClearCount(clearCount), tributeClearTime(clearTime),
      tributeClearStar(clearStar) {}

Json tributeStage::toJson() const {
    Json j = Json::object();
    j["tributeIndex"] = tributeIndex;
    j["tributeClearCount"] = tributeClearCount;
    j["tributeClearTime"] = tributeClearTime;
    j["tributeClearStar"] = tributeClearStar;
    // Both branches are wrapped in Json because the conditional operator needs a common type;
    // without a value the key is still written, as null.
    j["LastTakeTime"] = LastTakeTime ? Json(*LastTakeTime) : Json(nullptr);
    return j;
}

tributeStage tributeStage::fromJson(const Json& o) {
    using namespace jsonf;
    tributeStage t;
    t.tributeIndex = integer(o, "tributeIndex");
    t.tributeClearTime = integer(o, "tributeClearTime");
    t.tributeClearCount = integer(o, "tributeClearCount");
    t.tributeClearStar = integer(o, "tributeClearStar");
    t.LastTakeTime = optText(o, "LastTakeTime");
    // The second spelling is consulted only when the first gives no value, so LastTakeTime wins if
    // both hold text.
    if (!t.LastTakeTime) t.LastTakeTime = optText(o, "lastTakeTime");
    return t;
}

}  // namespace server

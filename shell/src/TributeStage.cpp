/*
 * Turns tribute stage records into JSON, either one at a time through the to_json hook or as a
 * dumped array. Both routes use one helper, so their objects have the same shape.
 */
#include "shell/TributeStage.h"

#include "engine/Json.h"

namespace shell {

namespace {

engine::Json dateOf(const std::optional<std::string>& date) { return date ? engine::Json(*date) : engine::Json(nullptr); }

// Each value is stored under two spellings of its key, so a change to one half has to be repeated
// in the other.
engine::Json objectOf(const TributeStage& t) {
    engine::Json o = engine::Json::object();
    o["TributeIndex"] = t.tributeIndex;
    o["TributeClearCount"] = t.tributeClearCount;
    o["TributeClearTime"] = t.tributeClearTime;
    o["TributeClearStar"] = t.tributeClearStar;
    o["LastTakeTime"] = dateOf(t.lastTakeTime);
    o["tributeIndex"] = t.tributeIndex;
    o["tributeClearCount"] = t.tributeClearCount;
    o["tributeClearTime"] = t.tributeClearTime;
    o["tributeClearStar"] = t.tributeClearStar;
    o["lastTakeTime"] = dateOf(t.lastTakeTime);
    return o;
}

}  // namespace

void to_json(engine::Json& j, const TributeStage& t) { j = objectOf(t); }

// A null entry becomes JSON null instead of being skipped, which keeps array positions equal to
// vector positions.
std::string TributeStage::listJson(const std::vector<std::shared_ptr<TributeStage>>& tributes) {
    engine::Json list = engine::Json::array();
    for (const auto& t : tributes)
        list.push_back(t ? objectOf(*t) : engine::Json(nullptr));
    return list.dump();
}

}  // namespace shell

#pragma once
// One tribute stage as the player has played it. The client's tribute list is written whole as
// the server's tribute file (see `listJson`).
#include "engine/JsonFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell {

class TributeStage {
public:
    int tributeIndex = 0;
    int tributeClearCount = 0;
    int tributeClearTime = 0;
    int tributeClearStar = 0;
    // Local date of the last reward taken, year * 10000 + month * 100 + day as decimal text; none
    // (or empty) when never taken.
    std::optional<std::string> lastTakeTime;

    // The list as one JSON array: each stage an object with "TributeIndex", "TributeClearCount",
    // "TributeClearTime", "TributeClearStar", "LastTakeTime", then the same five in lower camel
    // case; a missing date is null.
    static std::string listJson(const std::vector<std::shared_ptr<TributeStage>>& tributes);
};

// The ten-key object of `listJson`, for the JSON writer.
void to_json(engine::Json& j, const TributeStage& t);

}  // namespace shell

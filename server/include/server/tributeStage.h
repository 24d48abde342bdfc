#pragma once
// A tribute stage ("TributeInfo.dat").
#include "engine/JsonFwd.h"

#include <optional>
#include <string>

namespace server {

class tributeStage {
public:
    tributeStage() = default;
    tributeStage(int tributeIndex, int clearCount, int clearTime, int clearStar);

    engine::Json toJson() const;
    // Reads the server's five-key objects and the client's ten-key ones alike, the date of the
    // last tribute reward included. Throws FileFormatError.
    static tributeStage fromJson(const engine::Json& o);

    int tributeIndex = 0;
    int tributeClearCount = 0;
    int tributeClearTime = 0;
    int tributeClearStar = 0;
    std::optional<std::string> LastTakeTime;
};

}  // namespace server

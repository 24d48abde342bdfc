#pragma once
// Clearing a territory's last story stage opens the next territory; clearing the last stage of a
// realm's 7th territory opens the next realm. Nothing beyond the 5th territory of the second realm
// ever opens. Runs inside the story result, after the clear was booked.
#include <cstddef>

namespace server {

class CLogicClients;

class TerritoryUnlock {
public:
    // `territory` and `stage` as the result names them; `realm` the position in `morvaneinfo` of
    // the result's realm record, which receives a new territory. Rewrites "MorvaneInfo.dat" when
    // the stage is its territory's last. Throws SheetError (nothing changed) when a territory's
    // stage range cannot be read.
    static void check(CLogicClients& s, int territory, int stage, size_t realm);
};

}  // namespace server

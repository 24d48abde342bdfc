#pragma once
// Realm progress ("MorvaneInfo.dat"): opening a realm, loading it with its stars recomputed
// from the clear times.
#include <string>

namespace server {

class CLogicClients;

class MorvaneProgress {
public:
    // Appends realm n (its first territory, that territory's stages from "territoryinfo" and
    // missions 511001 to 511007), writes every realm held, then empties the in-memory list.
    static void write(CLogicClients& s, int realm);
    // Loads the file into the realm list and returns its first line. Throws when it cannot.
    static std::string load(CLogicClients& s);
    // GET "user/morvane/load": opens realm 0 when the file is missing, then loads.
    static std::string reload(CLogicClients& s);
    // Stars of a story stage cleared in `clearTime`: 0 for none, 3 at most "itime1", 2 at most
    // "itime2" ("morvanestagesetup"), else 1; the same rating the result gives.
    static int stars(int stageIndex, int clearTime);
};

}  // namespace server

#pragma once
// The loaders that copy the player's records from the local server into `UserData::userInfo`.
// Each sends one GET request, copies the reply and then calls exactly one of its callbacks: the
// success callback, or the failure callback when the reply cannot be used (empty, not JSON, a
// missing key, a value of another type, a sheet cell that is not a number). The failing key is
// logged; what was copied before it stays.
#include "shell/CustomDelegate.h"

namespace shell {

class GameLoader {
public:
    static void userInfo(CustomDelegate successDel, CustomDelegate failDel);
    static void heroes(CustomDelegate successDel, CustomDelegate failDel);
    static void followers(CustomDelegate successDel, CustomDelegate failDel);
    static void items(CustomDelegate successDel, CustomDelegate failDel);
    static void morvane(CustomDelegate successDel, CustomDelegate failDel);
    static void tributes(CustomDelegate successDel, CustomDelegate failDel);
    // The gold mine's lines are not kept by the local server: `UserData::restClientApiMineLoad`
    // gives a player without any its first line, in memory, and succeeds at once.
    static void mines(CustomDelegate successDel, CustomDelegate failDel);
    // Every loader in turn (user, heroes, followers, items, realms, mines, tributes), each started
    // by the success of the one before; the first failure calls `failDel` and ends the chain.
    static void all(CustomDelegate successDel, CustomDelegate failDel);
};

}  // namespace shell

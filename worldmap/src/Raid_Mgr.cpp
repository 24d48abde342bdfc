/*
 * Hands out one shared manager object, built on first use.
 */
#include "worldmap/Raid_Mgr.h"

namespace worldmap {

Raid_Mgr& Raid_Mgr::_Instance() {
    static Raid_Mgr instance;
    return instance;
}

}  // namespace worldmap

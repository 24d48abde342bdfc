#pragma once
// The raid state: a plain object made on first use and kept for the run. Only the flag the battle
// reads exists so far; nothing sets it, so battles always run as stage or tribute battles.

namespace worldmap {

class Raid_Mgr {
public:
    static Raid_Mgr& _Instance();

    bool Raid = false;  // a raid battle is running
};

}  // namespace worldmap

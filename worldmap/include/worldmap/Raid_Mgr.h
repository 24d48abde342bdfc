#pragma once
// The raid state: a plain object made on first use and kept for the run, with one flag, `Raid`
// (false at creation): a raid is being started. The stage panel and the stage popup copy it into
// the launch they fill (`Launch::raid`), which the battle's run-in, result posting, result screen
// and round end read; every way home clears it; nothing sets it yet.

namespace worldmap {

class Raid_Mgr {
public:
    static Raid_Mgr& _Instance();

    // A raid battle is running.
    bool Raid() const { return _bRaid; }
    void setRaid(bool raid) { _bRaid = raid; }

private:
    bool _bRaid = false;
};

}  // namespace worldmap

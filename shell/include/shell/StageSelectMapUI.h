#pragma once
// The world map's realm pages. Only the realm shown is kept here so far: the local server's
// story result and territory unlock read it, and only the map's paging writes it.

namespace shell {

class StageSelectMapUI {
public:
    // The 0-based position of the realm the world map shows (0 to 2).
    static int CurSelectMorvneIndex;
    // The realm the map restores when it starts again (a battle's next-stage way back sets it);
    // -1: none.
    static int tempSelectMorvaneIndex;
};

}  // namespace shell

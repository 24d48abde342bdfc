#pragma once

namespace server {

// The records of a new account: written at the first start for every basic save file that is
// missing, from the sheets "herodefault", "arms", "armor", the heroes' ability sheets and
// "tributestagesetup".
class CLogicClients;

class NewAccount {
public:
    // Creates the missing user, follower, item and hero files; existing files are left as they are.
    static void init(CLogicClients& s);
    // The four starting items (each hero's weapon and armour), appended and written.
    static void writeItemList(CLogicClients& s);
    // Heroes 0 and 1 wearing their default weapon and armour, found among the loaded items
    // (or made when missing), written as "HeroInfo.dat".
    static void writeHeroList(CLogicClients& s);
    // One tribute record per row of "tributestagesetup", written; the in-memory list stays empty.
    static void WriteTributeList(CLogicClients& s);
};

}  // namespace server

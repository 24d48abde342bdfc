#pragma once
// Reads the save files back into the server's records. Each reload builds its records aside and
// replaces the in-memory list only when the whole file loaded; a file that cannot be loaded is
// kept aside and the reload throws (the request then changes nothing).
#include <string>

namespace server {

class CLogicClients;

class RecordReload {
public:
    // Each returns the file's first line as stored.
    static std::string user(CLogicClients& s);
    static std::string heroes(CLogicClients& s);
    static std::string items(CLogicClients& s);
    // Needs the heroes loaded: a wearer that does not list the follower is dropped in memory.
    static std::string followers(CLogicClients& s);
    // Writes the first-run tribute list when the file is missing.
    static std::string tributes(CLogicClients& s);
    // Every save file with records, read into them: user, heroes, items, followers, realms and
    // tributes. A missing file leaves its list empty (the user record keeps what it holds); a file
    // that cannot be loaded is logged, kept aside and counts as missing. Writes nothing.
    static void stored(CLogicClients& s);
};

}  // namespace server

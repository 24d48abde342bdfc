#pragma once
// Record keys: random letters and digits in fixed groups behind a kind prefix.
#include <string>
#include <vector>

namespace server {

class CLogicClients;
class DefinedUserItem;

// The single local user's key: the user record's default key, every login's answer and the last
// segment of four request paths.
inline constexpr const char* kFixedUserKey = "3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836";

class RecordKeys {
public:
    // n characters, each uniform over the 62 letters and digits, from the random stream
    // "record-keys".
    static std::string randomString(int n);
    // "item:" + 8-4-4-8.
    static std::string itemKey();
    // "flwr:" + 8-4-4-8 (mail and achievement rewards).
    static std::string mailFollowerKey();
    // "flwr:" + 4-4-4-6 (draws, combining, battle drops, the questionnaire reward).
    static std::string drawnFollowerKey();

    // The same kinds, drawn again while a record of `s` already holds the key: the stream starts
    // over with each run (its seed is the run's), so without the check a reward could take the
    // key of an item or follower stored by an earlier run.
    static std::string itemKey(const CLogicClients& s);
    static std::string itemKey(const std::vector<DefinedUserItem>& items);
    static std::string mailFollowerKey(const CLogicClients& s);
    static std::string drawnFollowerKey(const CLogicClients& s);
};

}  // namespace server

#pragma once
// One entry of the ranking service: a player's rank, score, nickname at the service and league.
#include "online/LeaderboardTypes.h"

#include <string>

namespace online {

class LeaderboardInfo {
public:
    int Rank() const { return _nRank; }
    void Rank(int v) { _nRank = v; }
    int Score() const { return _nScore; }
    void Score(int v) { _nScore = v; }
    const std::string& UserId() const { return _strUserId; }
    void UserId(std::string v) { _strUserId = std::move(v); }
    E_PLUNDER_LEAGUE League() const { return _eLeague; }
    void League(E_PLUNDER_LEAGUE v) { _eLeague = v; }

private:
    int _nRank = 0;
    int _nScore = 0;
    std::string _strUserId;
    E_PLUNDER_LEAGUE _eLeague = E_PLUNDER_LEAGUE::PL_ROOKIE;
};

}  // namespace online

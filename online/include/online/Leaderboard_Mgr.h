#pragma once
// The client of the outside ranking service: builds its GET URLs, sends them (`request`, a
// routine) and turns its JSON replies into entries. Parsing runs on the main loop only.
//
// Settings (the world's settings store):
//   "rankingBaseUrl"       the base, "https://<host>/ranking/v3/api/"; a plain "http://" base is
//                          taken only for 127.0.0.1 (the loopback tests)
//   "rankingAppKey"        the service's app key; log lines show it as "appkey/***"
//   "rankingFactorFame", "rankingFactorPlunder"   the service's factor of each ranking (1 and 0)
//   "rankingTimeout"       seconds a request may take (10)
#include "engine/Routine.h"
#include "online/LeaderboardInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace online {

class Leaderboard_Mgr {
public:
    static Leaderboard_Mgr& _Instance();

    // The rank list from rank nStart, nSize entries.
    std::string Ranking(E_LEADERBOARD_TYPE eFactors, int nStart, int nSize);
    // One player's rank; strNick "" asks the player's own. The URL also goes to the system log.
    std::string Ranking(E_LEADERBOARD_TYPE eFactors, const std::string& strNick, bool bPast);
    // Seconds from 2015-01-01 00:00 to now, both local, to the nearest (a half to the even one).
    int64_t UnixTime();

    // The parsers: false (logged) when the reply is not the service's JSON, and the record or
    // list is left as it was.
    bool setUserRanking(const std::string& reply);
    bool setUserPlunderRanking(const std::string& reply);
    bool setPlunderRanking(const std::string& reply);
    bool setRankingLst(const std::string& reply);
    bool setPlunderRankingLst(const std::string& reply);

    // The league of a score by the "ifamemax" rows of sheet "plunder".
    E_PLUNDER_LEAGUE ChkPlunderLeague(int nScore) const;

    // Sends a GET for `url` and waits for it; a good reply runs `parse` on the main loop, then
    // `onDone`. A request that fails, times out or whose reply does not parse calls `onFail`
    // with the reason (also logged) instead.
    static engine::Routine request(std::string url, std::function<bool(const std::string&)> parse,
                                   std::function<void()> onDone, std::function<void(const std::string&)> onFail);

    // The URL with the app key shown as "***", for log lines.
    static std::string maskedUrl(const std::string& url);
    // Percent-escapes everything but letters, digits and "-._~".
    static std::string escape(const std::string& text);

    const LeaderboardInfo& UserRanking() const { return _UserRanking; }
    const LeaderboardInfo& UserPlunderRanking() const { return _UserPlunderRanking; }
    const LeaderboardInfo& PlunderInfo() const { return _PlunderInfo; }
    // The plunder target's record shows the nickname it was asked under, known or not.
    void PlunderInfoUserId(std::string id) { _PlunderInfo.UserId(std::move(id)); }
    const std::vector<LeaderboardInfo>& RankingLst() const { return _lstRanking; }
    const std::vector<LeaderboardInfo>& PlunderRankingLst() const { return _lstPlunderRanking; }
    int64_t lastTransactionId() const { return _nUnixtime; }

private:
    std::string prefix(E_LEADERBOARD_TYPE eFactors) const;
    bool setUser(const std::string& reply, LeaderboardInfo& target, const std::string& noRankId, bool withLeague);
    bool setList(const std::string& reply, std::vector<LeaderboardInfo>& target, bool plunder);

    int64_t _nUnixtime = 0;
    LeaderboardInfo _UserRanking;
    LeaderboardInfo _UserPlunderRanking;
    LeaderboardInfo _PlunderInfo;
    std::vector<LeaderboardInfo> _lstRanking;
    std::vector<LeaderboardInfo> _lstPlunderRanking;
};

}  // namespace online

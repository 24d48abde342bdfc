// The ranking-service client on the demo content: its URLs, and the replies of a small ranking
// server on 127.0.0.1 read into entries with their plunder leagues.
#include "OnlineFixture.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "online/Leaderboard_Mgr.h"
#include "online/NoticeManager.h"
#include "support/LoopbackBroker.h"
#include "support/LoopbackHttp.h"

#include <chrono>
#include <limits>
#include <map>
#include <thread>

using namespace engine;
using online::E_LEADERBOARD_TYPE;
using online::E_PLUNDER_LEAGUE;
using online::Leaderboard_Mgr;

namespace {

const std::string kKey = "K3y0fTheRankingService";
// 2026-05-01 10:00 is this many seconds after 2015-01-01 00:00.
constexpr int64_t kDemoTransaction = 357559200;
constexpr int64_t kMillis2015 = 1420070400000LL;

struct Ranking : tests::OnlineDemo {
    tests::LoopbackHttp http;
    std::map<std::string, std::string> userReplies;  // by nickname as the server reads it
    std::string listReply;
    std::vector<std::string> seen;  // path and query of each request
    Leaderboard_Mgr& mgr = Leaderboard_Mgr::_Instance();

    void SetUp() override {
        tests::OnlineDemo::SetUp();
        http.server.Get(R"(/ranking/v3/api/appkey/(\w+)/factors/(\d+)/users/(.+)/rank-info)",
                        [this](const httplib::Request& req, httplib::Response& res) {
                            record(req);
                            auto it = userReplies.find(req.matches[3]);
                            if (it == userReplies.end()) {
                                res.status = 404;
                                return;
                            }
                            res.set_content(it->second, "application/json");
                        });
        http.server.Get(R"(/ranking/v3/api/appkey/(\w+)/factors/(\d+)/rank-infos)",
                        [this](const httplib::Request& req, httplib::Response& res) {
                            record(req);
                            res.set_content(listReply, "application/json");
                        });
        http.server.Get("/slow/ranking/v3/api/.*", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            res.set_content("{}", "application/json");
        });
        http.start();
        auto& settings = loop.world().settings();
        settings.setString("rankingBaseUrl", http.base() + "/ranking/v3/api/");
        settings.setString("rankingAppKey", kKey);
        settings.setInt("rankingFactorFame", 7);
        settings.setInt("rankingFactorPlunder", 3);
        settings.setFloat("rankingTimeout", 5);
        // Back to the demo hour (the start-up took a few seconds of game time).
        ASSERT_TRUE(loop.clock().setStartDate("2026-05-01T10:00:00"));
    }
    void record(const httplib::Request& req) {
        std::string query;
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        seen.push_back(req.path + "?" + query);
    }
    // Sends the URL and steps the loop (in real time) until the request ends; "" when it
    // succeeded, otherwise the failure's reason.
    std::string send(const std::string& url, std::function<bool(const std::string&)> parse) {
        auto* owner = keep("requester")->addComponent<online::NoticeManager>();
        bool ended = false;
        std::string failure;
        owner->startRoutine(Leaderboard_Mgr::request(
            url, std::move(parse), [&] { ended = true; },
            [&](const std::string& why) {
                ended = true;
                failure = why.empty() ? "?" : why;
            }));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!ended && std::chrono::steady_clock::now() < until) {
            loop.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(ended) << "the request neither ended nor failed";
        return failure;
    }
    auto parser(bool (Leaderboard_Mgr::*f)(const std::string&)) {
        return [this, f](const std::string& reply) { return (mgr.*f)(reply); };
    }
};

}  // namespace

// Each ranking asks its own board; the list URL always says "ispast=false"; the transaction id is
// the seconds since 2015-01-01 00:00 at the demo date.
TEST_F(Ranking, Urls) {
    const std::string base = http.base() + "/ranking/v3/api/appkey/" + kKey;
    const std::string tid = std::to_string(kDemoTransaction);
    EXPECT_EQ(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, 1, 100),
              base + "/factors/7/rank-infos?transactionid=" + tid + "&ispast=false&start=1&size=100");
    EXPECT_EQ(mgr.Ranking(E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, 1, 10),
              base + "/factors/3/rank-infos?transactionid=" + tid + "&ispast=false&start=1&size=10");
    EXPECT_EQ(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "", false),
              base + "/factors/7/users/Aria%20Vale/rank-info?transactionid=" + tid);
    EXPECT_EQ(mgr.Ranking(E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, "Dusk/Rider 2", true),
              base + "/factors/3/users/Dusk%2FRider%202/rank-info?transactionid=" + tid + "&ispast=true");
    EXPECT_EQ(mgr.lastTransactionId(), kDemoTransaction);
}

// A new id for every URL, to the nearest second with a half going to the even neighbour.
TEST_F(Ranking, TransactionIdRounding) {
    const std::vector<std::pair<int64_t, int64_t>> cases = {
        {1500, 2}, {2500, 2}, {3500, 4}, {2499, 2}, {2501, 3}, {0, 0}, {-1500, -2}};
    for (const auto& [millis, id] : cases) {
        loop.clock().setStartMillis(kMillis2015 + millis);
        EXPECT_EQ(mgr.UnixTime(), id) << millis;
        mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, 1, 1);
        EXPECT_EQ(mgr.lastTransactionId(), id) << millis;
    }
    loop.clock().setStartMillis(kMillis2015 + 10'000);
    loop.stepSeconds(2);
    mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, 1, 1);
    EXPECT_EQ(mgr.lastTransactionId(), 12);
}

// The key never reaches a log line; a base that is not HTTPS is refused outside this machine.
TEST_F(Ranking, KeyMaskedAndHttpsRequired) {
    EXPECT_EQ(Leaderboard_Mgr::maskedUrl(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "x", false)),
              http.base() + "/ranking/v3/api/appkey/***/factors/7/users/x/rank-info?transactionid=" +
                  std::to_string(kDemoTransaction));
    loop.world().settings().setString("rankingBaseUrl", "http://ranking.example.com/ranking/v3/api/");
    log::clearCaptured();
    EXPECT_EQ(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, 1, 1).rfind("https://", 0), 0u);
    EXPECT_TRUE(log::capturedContains("is not HTTPS"));
    // A failed request's log line masks the key too.
    loop.world().settings().setString("rankingBaseUrl", http.base() + "/ranking/v3/api/");
    log::clearCaptured();
    EXPECT_FALSE(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "nobody", false), parser(&Leaderboard_Mgr::setUserRanking)).empty());
    EXPECT_TRUE(log::capturedContains("appkey/***/"));
    EXPECT_FALSE(log::capturedContains(kKey));
}

// The score's league by the demo "plunder" rows (ifamemax 999, 1999, 2999, 3999, 99999).
TEST_F(Ranking, PlunderLeagueOfAScore) {
    const std::vector<std::pair<int, E_PLUNDER_LEAGUE>> cases = {
        {-5, E_PLUNDER_LEAGUE::PL_ROOKIE},     {0, E_PLUNDER_LEAGUE::PL_ROOKIE},
        {999, E_PLUNDER_LEAGUE::PL_ROOKIE},    {1000, E_PLUNDER_LEAGUE::PL_SINGLE},
        {1999, E_PLUNDER_LEAGUE::PL_SINGLE},   {2999, E_PLUNDER_LEAGUE::PL_MAJOR},
        {3999, E_PLUNDER_LEAGUE::PL_CHAMPION}, {4000, E_PLUNDER_LEAGUE::PL_PREMIER},
        {99999, E_PLUNDER_LEAGUE::PL_PREMIER}, {250000, E_PLUNDER_LEAGUE::PL_PREMIER},
    };
    for (const auto& [score, league] : cases) EXPECT_EQ(mgr.ChkPlunderLeague(score), league) << score;
}

// One player's rank from the server: a ranked reply with its league (none for the player's
// plunder rank); "factor" 0 means unranked whatever "rank" and "score" say.
TEST_F(Ranking, UserRepliesFromTheServer) {
    userReplies["Aria Vale"] = R"({"factor":"7","rank":"12","score":"1999","userId":"Aria Vale"})";
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "", false), parser(&Leaderboard_Mgr::setUserRanking)), "");
    EXPECT_EQ(mgr.UserRanking().Rank(), 12);
    EXPECT_EQ(mgr.UserRanking().Score(), 1999);
    EXPECT_EQ(mgr.UserRanking().UserId(), "Aria Vale");
    EXPECT_EQ(mgr.UserRanking().League(), E_PLUNDER_LEAGUE::PL_SINGLE);
    EXPECT_EQ(seen.back(), "/ranking/v3/api/appkey/" + kKey + "/factors/7/users/Aria Vale/rank-info?transactionid=" +
                               std::to_string(kDemoTransaction));

    userReplies["Aria Vale"] = R"({"factor":3,"rank":4,"score":3500,"userId":"Aria Vale"})";
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, "", false), parser(&Leaderboard_Mgr::setUserPlunderRanking)), "");
    EXPECT_EQ(mgr.UserPlunderRanking().Score(), 3500);
    EXPECT_EQ(mgr.UserPlunderRanking().League(), E_PLUNDER_LEAGUE::PL_ROOKIE);

    userReplies["Dusk Rider"] = R"({"factor":"7","rank":"2","score":"5000","userId":"Dusk Rider"})";
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "Dusk Rider", false), parser(&Leaderboard_Mgr::setPlunderRanking)), "");
    EXPECT_EQ(mgr.PlunderInfo().UserId(), "Dusk Rider");
    EXPECT_EQ(mgr.PlunderInfo().League(), E_PLUNDER_LEAGUE::PL_PREMIER);

    // Unranked: the own nickname for the player's records, "" for the opponent.
    const std::string unranked = R"({"factor":"0","rank":"55","score":"3000","userId":"ghost"})";
    userReplies["Aria Vale"] = unranked;
    userReplies["Dusk Rider"] = unranked;
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "", false), parser(&Leaderboard_Mgr::setUserRanking)), "");
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, "", true), parser(&Leaderboard_Mgr::setUserPlunderRanking)), "");
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "Dusk Rider", false), parser(&Leaderboard_Mgr::setPlunderRanking)), "");
    for (const auto* info : {&mgr.UserRanking(), &mgr.UserPlunderRanking(), &mgr.PlunderInfo()}) {
        EXPECT_EQ(info->Rank(), 0);
        EXPECT_EQ(info->Score(), 0);
        EXPECT_EQ(info->League(), E_PLUNDER_LEAGUE::PL_ROOKIE);
    }
    EXPECT_EQ(mgr.UserRanking().UserId(), "Aria Vale");
    EXPECT_EQ(mgr.UserPlunderRanking().UserId(), "Aria Vale");
    EXPECT_EQ(mgr.PlunderInfo().UserId(), "");
    EXPECT_EQ(seen.back().find("ispast"), std::string::npos);
    EXPECT_NE(seen[seen.size() - 2].find("ispast=true"), std::string::npos);
}

// Rank lists in reply order: the fame list with leagues, the plunder list with "+" read as a
// space and no league; a list of another shape leaves the list empty.
TEST_F(Ranking, ListRepliesFromTheServer) {
    listReply = R"({"userRankInfoList":[{"rank":1,"score":"4200","userId":"Top+Dog"},
                                         {"rank":"2","score":1500,"userId":"Mid+Way+Two"}]})";
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, 1, 100), parser(&Leaderboard_Mgr::setRankingLst)), "");
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, 1, 100), parser(&Leaderboard_Mgr::setPlunderRankingLst)), "");
    ASSERT_EQ(mgr.RankingLst().size(), 2u);
    EXPECT_EQ(mgr.RankingLst()[0].UserId(), "Top+Dog");
    EXPECT_EQ(mgr.RankingLst()[0].League(), E_PLUNDER_LEAGUE::PL_PREMIER);
    EXPECT_EQ(mgr.RankingLst()[1].Rank(), 2);
    EXPECT_EQ(mgr.RankingLst()[1].League(), E_PLUNDER_LEAGUE::PL_SINGLE);
    ASSERT_EQ(mgr.PlunderRankingLst().size(), 2u);
    EXPECT_EQ(mgr.PlunderRankingLst()[0].UserId(), "Top Dog");
    EXPECT_EQ(mgr.PlunderRankingLst()[1].UserId(), "Mid Way Two");
    EXPECT_EQ(mgr.PlunderRankingLst()[0].League(), E_PLUNDER_LEAGUE::PL_ROOKIE);
    EXPECT_EQ(seen.back(), "/ranking/v3/api/appkey/" + kKey + "/factors/3/rank-infos?ispast=false&size=100&start=1&transactionid=" +
                               std::to_string(kDemoTransaction));

    for (const char* shape : {R"({"userRankInfoList":{"rank":1}})", R"({"userRankInfoList":[1,2]})",
                              R"({"userRankInfoList":[{"rank":1,"score":1,"userId":"a"},"b"]})", R"({})"}) {
        ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, 1, 100), parser(&Leaderboard_Mgr::setRankingLst)), "")
            << shape;
        listReply = shape;
        ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, 1, 100), parser(&Leaderboard_Mgr::setRankingLst)), "")
            << shape;
        EXPECT_TRUE(mgr.RankingLst().empty()) << shape;
    }
}

// A server that is down, too slow or answers no JSON: the failure callback with a logged reason,
// and the records stay as they were.
TEST_F(Ranking, FailedRequests) {
    userReplies["Aria Vale"] = R"({"factor":"7","rank":"3","score":"2500","userId":"Aria Vale"})";
    ASSERT_EQ(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "", false), parser(&Leaderboard_Mgr::setUserRanking)), "");
    auto& settings = loop.world().settings();
    struct Case {
        std::string base;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(tests::freeLoopbackPort()) + "/ranking/v3/api/", ""},
        {http.base() + "/slow/ranking/v3/api/", ""},
        {http.base() + "/ranking/v3/api/", R"({"factor":"7","rank":)"},
        {http.base() + "/ranking/v3/api/", R"(["not","an","object"])"},
        {http.base() + "/ranking/v3/api/", R"({"factor":"7","rank":"x","score":"1","userId":"a"})"},
        {http.base() + "/ranking/v3/api/", R"({"rank":"1","score":"1","userId":"a"})"},
    };
    settings.setFloat("rankingTimeout", 0.4f);
    for (const Case& c : cases) {
        settings.setString("rankingBaseUrl", c.base);
        userReplies["Aria Vale"] = c.reply;
        log::clearCaptured();
        const auto began = std::chrono::steady_clock::now();
        EXPECT_NE(send(mgr.Ranking(E_LEADERBOARD_TYPE::LT_RANKING, "", false), parser(&Leaderboard_Mgr::setUserRanking)), "")
            << c.base << " " << c.reply;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 2.0);
        // A service out of reach warns; a reply that cannot be read is an error.
        const bool unreachable = c.reply.empty();
        EXPECT_EQ(log::capturedContains("[warning] ranking: the request"), unreachable) << c.base << " " << c.reply;
        EXPECT_EQ(log::capturedContains("[error] ranking: the request"), !unreachable) << c.base << " " << c.reply;
        EXPECT_EQ(mgr.UserRanking().Rank(), 3);
        EXPECT_EQ(mgr.UserRanking().Score(), 2500);
    }
}

// A rank or score that is no whole number within the range of one, written as a JSON number or as
// text, makes the reply malformed: logged with the value, the entry is not taken (a wrapped number
// never is), the record or list keeps the last good reply. The edges of the range still read.
TEST_F(Ranking, NumbersOutOfRangeMakeTheReplyMalformed) {
    const std::string kept = R"({"factor":"7","rank":"3","score":"2500","userId":"Aria Vale"})";
    const std::string keptList = R"({"userRankInfoList":[{"rank":1,"score":4200,"userId":"Top"}]})";
    const char* const bad[] = {
        "9223372036854775808",    // 2^63
        "-9223372036854775809",   // -2^63 - 1
        "18446744073709551615",   // 2^64 - 1, which an unsigned reading turns into -1
        "18446744073709551614",   // 2^64 - 2: -2
        "2147483648",             // one past the largest rank
        "-2147483649",
        "1e30",
        "4.5",
        "\"12abc\"",
        "\"\"",
        "\"9223372036854775808\"",
        "\"18446744073709551615\"",
        "null",
        "true",
    };
    for (const char* value : bad) {
        for (const char* field : {"rank", "score"}) {
            SCOPED_TRACE(std::string(field) + " " + value);
            ASSERT_TRUE(mgr.setUserRanking(kept));
            ASSERT_TRUE(mgr.setRankingLst(keptList));
            const std::string entry = std::string(R"("userId":"Aria Vale",)") +
                                      (std::string(field) == "rank" ? std::string(R"("score":"10","rank":)") + value
                                                                    : std::string(R"("rank":"10","score":)") + value);
            log::clearCaptured();
            EXPECT_FALSE(mgr.setUserRanking(R"({"factor":"7",)" + entry + "}"));
            EXPECT_FALSE(mgr.setRankingLst(R"({"userRankInfoList":[{"rank":2,"score":5,"userId":"b"},{)" + entry + "}]}"));
            EXPECT_EQ(log::capturedCount("ranking: the user rank reply lacks a whole number"), 1u);
            EXPECT_EQ(log::capturedCount("ranking: a rank list entry lacks a whole number"), 1u);
            EXPECT_TRUE(log::capturedContains(std::string(field) + " " + Json::parse(value).dump()));
            EXPECT_EQ(mgr.UserRanking().Rank(), 3);
            EXPECT_EQ(mgr.UserRanking().Score(), 2500);
            ASSERT_EQ(mgr.RankingLst().size(), 1u);
            EXPECT_EQ(mgr.RankingLst()[0].UserId(), "Top");
        }
        // The same value as the "factor": no reply of that kind is read.
        EXPECT_FALSE(mgr.setPlunderRanking(std::string(R"({"rank":1,"score":1,"userId":"x","factor":)") + value + "}"))
            << value;
    }
    const std::pair<const char*, int> edges[] = {
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"\"2147483647\"", std::numeric_limits<int>::max()},
        {"\"-0\"", 0}};
    for (const auto& [value, read] : edges) {
        ASSERT_TRUE(mgr.setUserRanking(std::string(R"({"factor":7,"rank":1,"userId":"a","score":)") + value + "}")) << value;
        EXPECT_EQ(mgr.UserRanking().Score(), read) << value;
        ASSERT_TRUE(mgr.setRankingLst(std::string(R"({"userRankInfoList":[{"score":1,"userId":"a","rank":)") + value + "}]}"))
            << value;
        EXPECT_EQ(mgr.RankingLst()[0].Rank(), read) << value;
    }
}

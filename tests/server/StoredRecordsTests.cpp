// On an existing account, a changing request sent before any reload starts from what is stored.
#include "ServerFixture.h"

#include "server/JsonFields.h"

#include "engine/Files.h"
#include "engine/Json.h"

#include <functional>
#include <map>

using engine::Json;
using M = server::CLogicClients::HTTPMethod;
namespace fs = std::filesystem;

namespace {

// `wearer` is a position in the hero list, or -1 when nobody wears the follower. The strengthen
// count is 1 whatever `history` holds.
Json follower(const std::string& key, int wearer, Json history) {
    return {{"f_key", key},       {"key", kKey},          {"index", 99050001},       {"rateOfIncrease", 0.25},
            {"grade", 2},         {"useHeroIndex", wearer}, {"useMineIndex", -1},    {"strengthenCount", 1},
            {"maxStrengthenCount", 4}, {"strengthenHistory", std::move(history)}};
}

struct StoredAccount : ServerFixture {
    // The user record as it was written to the file. A test changes a copy of it and compares the
    // whole record, so a lost field shows up as well as a wrong one.
    Json user;

    // A first run's files, then a played account's values in every one of them, then a new run.
    void SetUp() override {
        ServerFixture::SetUp();
        // This first init has to come before the edits: the reads below are dereferenced and
        // parsed without a check, so the files must exist by then.
        start().init();
        user = Json::parse(*read("UserInfo.dat"));
        user["nickname"] = "Stored";
        user["gold"] = 4321;
        user["diamond"] = 77;
        user["tutorialInfos"] = Json::array({1, 2});
        user["battlePosition"] = Json::array({0, -1, -1, 1, -1, -1, -1, -1, -1});
        user["selectedHero"] = 1;
        put("UserInfo.dat", user);
        Json heroes = Json::parse(*read("HeroInfo.dat"));
        heroes[0]["level"] = 9;
        // Hero 0 lists flwr:a, and the record of flwr:a below names hero 0, so both sides of the
        // link agree. flwr:b has no wearer.
        heroes[0]["equipFollowerInfo"][0] = "flwr:a";
        put("HeroInfo.dat", heroes);
        Json items = Json::parse(*read("ItemInfo.dat"));
        items[0]["strengthenCount"] = 3;
        items[0]["strengthenHistory"] = Json::array({1, 1, 0});
        put("ItemInfo.dat", items);
        put("FollowerInfo.dat", Json::array({follower("flwr:a", 0, Json::array({1})),
                                             follower("flwr:b", -1, Json::array({0, 1}))}));
        get("user/tribute/load");
        get("user/morvane/load");
        // The values edited above reached the files only, so the server has to start anew for init
        // to pick them up.
        loop.restart();
        start().init();
    }
    // Uses the server's own renderer and a closing newline, so a file that is rewritten without a
    // change stays equal byte for byte.
    void put(const char* name, const Json& j) { write(name, server::jsonf::render(j) + "\n"); }
};
}  // namespace

TEST_F(StoredAccount, ChangingRoutesSentFirstKeepEveryOtherStoredValue) {
    struct Case {
        M method;
        const char* path;
        server::Form form;
        std::string reply;
        std::function<void(Json&)> change;  // what the route changes in the user record
    };
    const Case cases[] = {
        {M::PUT, "user/info/nickname/", {{"nickname", "Kay"}}, "1", [](Json& u) { u["nickname"] = "Kay"; }},
        {M::PUT, "user/tutorial/update/", {{"index", "7"}}, "1", [](Json& u) { u["tutorialInfos"].push_back(7); }},
        {M::PUT, "user/tutorial/update/", {{"index", "2"}}, "1", [](Json&) {}},  // already done
        {M::PUT,
         "user/battle/pos/",
         {{"pos1", "-1"}, {"pos2", "0"}, {"pos3", "-1"}, {"pos4", "-1"}, {"pos5", "1"}, {"pos6", "-1"},
          {"pos7", "-1"}, {"pos8", "-1"}, {"pos9", "-1"}},
         "[-1,0,-1,-1,1,-1,-1,-1,-1]",
         [](Json& u) { u["battlePosition"] = Json::array({-1, 0, -1, -1, 1, -1, -1, -1, -1}); }},
        {M::POST, "/member/reg", {}, R"({"key":")" + kKey + "\"}", [](Json&) {}},
        {M::POST, "user/folower/save/", {}, "", [](Json&) {}},
    };
    // Taken once, before the first case: it is both the state that each case starts from and the
    // text that untouched files are compared with.
    const auto stored = snapshot(loop.storageDir());
    ASSERT_EQ(stored.size(), 6u);
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        loop.restart();
        // Puts back what the previous case changed, before the new server reads the files. Without
        // this the nickname "Kay" would still be there in the tutorial cases.
        for (auto& [name, text] : stored) write(name, text);
        start().init();
        EXPECT_EQ(server().simulate(c.path, c.method, c.form), c.reply);
        Json expected = user;
        c.change(expected);
        auto now = snapshot(loop.storageDir());
        // Compared as text, so field order and number format count too. For index 2 the expected
        // text is the stored one, since [1,2] already contains it.
        EXPECT_EQ(now["UserInfo.dat"], server::jsonf::render(expected) + "\n");
        for (auto& [name, text] : stored) {
            if (name == "UserInfo.dat") continue;
            EXPECT_EQ(now[name], text) << name;
        }
        // The loop above looks at known names only; the count catches a route that leaves an
        // additional file behind.
        EXPECT_EQ(now.size(), stored.size());
    }
}

TEST_F(StoredAccount, InitHoldsWhatEveryFileHolds) {
    auto& s = server();
    EXPECT_EQ(s.userinfo.gold, 4321);
    EXPECT_EQ(s.userinfo.tutorialInfos, (std::vector<int>{1, 2}));
    ASSERT_EQ(s.heroinfo.size(), 2u);
    EXPECT_EQ(s.heroinfo[0].level, 9);
    ASSERT_EQ(s.itemInfo.size(), 4u);
    EXPECT_EQ(s.itemInfo[0].strengthenHistory, (std::vector<int>{1, 1, 0}));
    ASSERT_EQ(s.followinfo.size(), 2u);
    EXPECT_EQ(s.followinfo[0].useHeroIndex, 0);  // its wearer lists it
    EXPECT_EQ(s.tributeInfo.size(), 2u);
    ASSERT_EQ(s.morvaneinfo.size(), 1u);
    EXPECT_EQ(s.morvaneinfo[0].dominionList.size(), 1u);
}

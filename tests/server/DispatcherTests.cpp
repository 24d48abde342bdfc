/*
 * Checks how a method and a path find their route, and what the server replies and stores when a
 * request matches, fails or has no rule. The RouteTable tests work on tables alone, the game's or
 * small ones built on the spot; the ServerFixture tests send requests through a started server.
 * Literal routes match the whole path, keyed ones take the last of four segments as a key.
 * Refusals reply with an empty string, so those tests also compare the log, the records or a
 * snapshot of the storage directory.
 */
#include "ServerFixture.h"

#include "server/RouteTable.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Json.h"

#include <map>
#include <set>

using engine::Json;
using M = server::CLogicClients::HTTPMethod;
namespace fs = std::filesystem;


TEST(RouteTable, HoldsEveryRouteOnceInOrder) {
    auto& t = server::RouteTable::instance();
    ASSERT_EQ(t.literalRoutes().size(), 46u);
    ASSERT_EQ(t.keyedRoutes().size(), 7u);
    // Holds paths without their methods, so the game's literal routes may not share a path even
    // under different methods, although RouteTable itself allows that.
    std::set<std::string> paths;
    int n = 0;
    for (auto& r : t.literalRoutes()) {
        EXPECT_EQ(r.number, ++n);
        EXPECT_TRUE(paths.insert(r.path).second) << r.path;
    }
    // The count runs on from the literal routes: they are 1 to 46, the keyed ones 47 to 53.
    for (auto& r : t.keyedRoutes()) EXPECT_EQ(r.number, ++n);
}

// A keyed path is "user", two fixed segments and the key. An empty key after the last slash still
// counts as a fourth segment and matches; leaving out the slash, or adding a fifth segment, does
// not.
TEST(RouteTable, KeyedRoutesNeedFourSegments) {
    struct Case {
        M method;
        std::string path;
        int route;  // 0: none
        std::string key;
    };
    const Case cases[] = {
        {M::PUT, "user/item/equip/item:AbCdEfGh-1234-abcd-XyZ01234", 47, "item:AbCdEfGh-1234-abcd-XyZ01234"},
        {M::PUT, "user/item/equip/", 47, ""},
        {M::PUT, "user/item/equipOff/item:k", 48, "item:k"},
        {M::PUT, "user/follower/equip/flwr:k", 49, "flwr:k"},
        {M::PUT, "user/follower/equipOff/flwr:k", 50, "flwr:k"},
        {M::DELETE, "user/item/sellItem/item:k", 51, "item:k"},
        {M::DELETE, "user/item/equip/item:k", 0, ""},
        {M::PUT, "user/item/sellItem/item:k", 0, ""},
        {M::DELETE, "user/follower/sellItem/flwr:k", 0, ""},
        {M::PUT, "user/follower/sellItem/flwr:k", 0, ""},
        {M::PUT, "user/item/equip/item:k/more", 0, ""},
        {M::PUT, "user/item/equip", 0, ""},
        {M::PUT, "user/hero/equip/item:k", 0, ""},
    };
    for (auto& c : cases) {
        // Set anew for each case, so a key left by an earlier match cannot pass for this one's. It
        // is compared only after a match.
        std::string key = "unset";
        const server::Route* r = server::RouteTable::instance().find(c.path, c.method, key);
        EXPECT_EQ(r ? r->number : 0, c.route) << c.path;
        if (r) {
            EXPECT_EQ(key, c.key) << c.path;
        }
    }
}

// Building a table logs its clashes. Each later route is reported against the first of its kind,
// so 1, 3 and 4 give the pairs 1/3 and 1/4 but not 3/4; with 5/7 that makes three messages. The
// null rules do no harm here, as find() does not run them.
TEST(RouteTable, ARepeatedMethodAndPathIsAnErrorAndTheFirstRouteAnswers) {
    engine::log::clearCaptured();
    server::RouteTable t({{1, M::GET, "a/b", {}, nullptr, {}},
                  {2, M::PUT, "a/b", {}, nullptr, {}},  // another method: no clash
                  {3, M::GET, "a/b", {}, nullptr, {}},
                  {4, M::GET, "a/b", {}, nullptr, {}}},
                 {{5, M::PUT, "item/equip", {}, nullptr, {}},
                  {6, M::DELETE, "item/equip", {}, nullptr, {}},
                  {7, M::PUT, "item/equip", {}, nullptr, {}}});
    EXPECT_TRUE(engine::log::capturedContains("routes 1 and 3 are both GET a/b; route 1 answers"));
    EXPECT_TRUE(engine::log::capturedContains("routes 1 and 4 are both GET a/b; route 1 answers"));
    EXPECT_TRUE(engine::log::capturedContains("routes 5 and 7 are both PUT item/equip; route 5 answers"));
    EXPECT_EQ(engine::log::capturedCount("are both"), 3u);
    std::string key;
    EXPECT_EQ(t.find("a/b", M::GET, key)->number, 1);
    EXPECT_EQ(t.find("a/b", M::PUT, key)->number, 2);
    EXPECT_EQ(t.find("user/item/equip/k", M::PUT, key)->number, 5);
    EXPECT_EQ(t.find("user/item/equip/k", M::DELETE, key)->number, 6);
}

TEST(RouteTable, TheGameTableRepeatsNoRoute) {
    engine::log::clearCaptured();
    const auto& table = server::RouteTable::instance();
    // The shared table may have been built by an earlier test, its messages cleared since, so a
    // copy is built to run the clash check again.
    server::RouteTable copy(table.literalRoutes(), table.keyedRoutes());
    EXPECT_FALSE(engine::log::capturedContains("are both"));
}

TEST_F(ServerFixture, RequestsThatMatchNoRouteReplyEmptyAndChangeNothing) {
    auto& s = start();
    s.init();
    get("user/info/" + kKey);
    // Changed in memory and not written, so a request that reloaded the user record would bring
    // the stored gold back.
    s.userinfo.gold = 1;
    auto before = snapshot(loop.storageDir());
    struct Case {
        M method;
        std::string path;
    };
    // Near misses of real routes: another user's key, a wrong method, a slash too many at the end,
    // an unknown path and a key with a segment behind it.
    const Case cases[] = {
        {M::GET, "user/info/" + std::string("00000000-0000-0000-0000-000000000000")},
        {M::PUT, "user/follower/combine"},
        {M::POST, "user/follower/combine/"},
        {M::GET, "user/unknown"},
        {M::POST, "user/info/" + kKey},
        {M::GET, "/member/reg"},
        {M::DELETE, "user/item/equip/item:k"},
        {M::PUT, "user/item/sellItem/item:k"},
        {M::PUT, "user/follower/sellItem/flwr:k"},
        {M::PUT, "user/item/equip/item:k/x"},
    };
    // The form carries both follower keys, so the combine requests cannot be turned away for a
    // missing field; the method or the path has to be what fails.
    for (auto& c : cases) EXPECT_EQ(s.simulate(c.path, c.method, {{"f_keyA", "a"}, {"f_keyB", "b"}}), "") << c.path;
    EXPECT_EQ(s.userinfo.gold, 1);  // nothing reloaded
    EXPECT_EQ(snapshot(loop.storageDir()), before);
}

// The form has no influence: an empty one and one with "id" and "pw" get the same key.
TEST_F(ServerFixture, MemberRegistrationAnswersTheKeyAndWritesTheRecord) {
    auto& s = start();
    for (const server::Form& form : {server::Form{}, server::Form{{"id", "x"}, {"pw", "y"}}}) {
        // Removed in each round, so the file found afterwards was written by this request.
        std::filesystem::remove(file("UserInfo.dat"));
        EXPECT_EQ(s.simulate("/member/reg", M::POST, form), R"({"key":"3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836"})");
        ASSERT_TRUE(read("UserInfo.dat"));
        EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["key"], kKey);
    }
}

TEST_F(ServerFixture, UserInfoGetRepliesWithTheFileText) {
    auto& s = start();
    s.init();
    const std::string first = *s.readStringFromFile("UserInfo.dat");
    // The reply ends at the first line break: the second line is in the file but not in the
    // answer.
    write("UserInfo.dat", first + "\nsecond line\n");
    EXPECT_EQ(get("user/info/" + kKey), first);
}

// These literal paths end in a slash, which belongs to the path and must be sent.
TEST_F(ServerFixture, ChangingRoutesRewriteTheUserRecord) {
    auto& s = start();
    s.init();
    EXPECT_EQ(s.simulate("user/info/nickname/", M::PUT, {{"nickname", "한글"}}), "1");
    EXPECT_EQ(s.simulate("user/battle/pos/", M::PUT,
                         {{"pos1", "1"}, {"pos2", "-1"}, {"pos3", "2"}, {"pos4", "-1"}, {"pos5", "-1"},
                          {"pos6", "-1"}, {"pos7", "3"}, {"pos8", "-1"}, {"pos9", "-1"}}),
              "[1,-1,2,-1,-1,-1,3,-1,-1]");
    EXPECT_EQ(s.simulate("user/tutorial/update/", M::PUT, {{"index", "5"}}), "1");
    // Repeating an index succeeds again but adds nothing: the stored list is [5], not [5,5].
    EXPECT_EQ(s.simulate("user/tutorial/update/", M::PUT, {{"index", "5"}}), "1");
    Json stored = Json::parse(*read("UserInfo.dat"));
    EXPECT_EQ(stored["nickname"], "한글");
    EXPECT_EQ(stored["battlePosition"], Json::parse("[1,-1,2,-1,-1,-1,3,-1,-1]"));
    EXPECT_EQ(stored["tutorialInfos"], Json::parse("[5]"));
}

TEST_F(ServerFixture, BadFormsReplyEmptyNameTheKeyAndChangeNothing) {
    auto& s = start();
    s.init();
    get("user/info/" + kKey);
    auto before = snapshot(loop.storageDir());
    // A copy, to compare after the loop. The case with "1x" at "pos9" has eight good values before
    // it, so all nine must be read before the first is stored.
    auto battlePosition = s.userinfo.battlePosition;
    struct Case {
        M method;
        std::string path;
        server::Form form;
        std::string logged;
    };
    // A number must fill the whole field and fit its type: "five", an empty text, "1x" and
    // 99999999999, too large for 32 bits, are refused alike. With several keys missing, the first
    // is named, here "pos2".
    const Case cases[] = {
        {M::PUT, "user/info/nickname/", {}, "form key \"nickname\" is missing"},
        {M::PUT, "user/tutorial/update/", {{"index", "five"}}, "form key \"index\" is not a number"},
        {M::PUT, "user/tutorial/update/", {{"index", ""}}, "form key \"index\" is not a number"},
        {M::PUT, "user/tutorial/update/", {{"index", "99999999999"}}, "form key \"index\" is not a number"},
        {M::PUT, "user/battle/pos/",
         {{"pos1", "1"}, {"pos2", "1"}, {"pos3", "1"}, {"pos4", "1"}, {"pos5", "1"}, {"pos6", "1"}, {"pos7", "1"},
          {"pos8", "1"}, {"pos9", "1x"}},
         "form key \"pos9\" is not a number"},
        {M::PUT, "user/battle/pos/", {{"pos1", "1"}}, "form key \"pos2\" is missing"},
    };
    for (auto& c : cases) {
        engine::log::clearCaptured();
        EXPECT_EQ(s.simulate(c.path, c.method, c.form), "") << c.logged;
        EXPECT_TRUE(engine::log::capturedContains(c.path)) << c.logged;
        EXPECT_TRUE(engine::log::capturedContains(c.logged)) << c.logged;
    }
    EXPECT_EQ(s.userinfo.battlePosition, battlePosition);
    EXPECT_TRUE(s.userinfo.tutorialInfos.empty());
    EXPECT_EQ(snapshot(loop.storageDir()), before);
}

// A route whose rule is null is found but answered with an empty reply and a log line giving its
// number. The save kinds it lists must not cause a write either.
TEST_F(ServerFixture, RoutesNotBuiltReplyEmptyAndWriteNothing) {
    auto& s = start();
    s.init();
    auto before = snapshot(loop.storageDir());
    // Every route of the game's table has its rule, so a table of its own holds the placeholders.
    server::RouteTable table({{90, M::POST, "user/cheat/level", {"level"}, nullptr, {server::SaveKind::Hero}}},
                             {{91, M::PUT, "item/equip", {"h_idx", "eq_idx"}, nullptr, {server::SaveKind::Item}}});
    // The form holds the field the route asks for, so the missing rule is what ends the request.
    EXPECT_EQ(table.dispatch(s, "user/cheat/level", M::POST, {{"level", "50"}}), "");
    EXPECT_TRUE(engine::log::capturedContains("user/cheat/level: route 90 is not built"));
    EXPECT_EQ(table.dispatch(s, "user/item/equip/item:k", M::PUT, {{"h_idx", "0"}, {"eq_idx", "0"}}), "");
    EXPECT_TRUE(engine::log::capturedContains("route 91 is not built"));
    EXPECT_EQ(snapshot(loop.storageDir()), before);
}

// init() is left out on purpose: start() alone leaves no record files, so the four loading
// requests find nothing to read. A failed load replies with an empty string and leaves the hero
// list empty.
TEST_F(ServerFixture, ReloadOfAMissingFileFails) {
    auto& s = start();
    EXPECT_EQ(get("user/hero/" + kKey), "");
    EXPECT_EQ(get("user/item/list/" + kKey), "");
    EXPECT_EQ(get("user/follower/list/load"), "");
    EXPECT_EQ(get("user/info/" + kKey), "");
    EXPECT_TRUE(engine::log::capturedContains("HeroInfo.dat is missing"));
    EXPECT_TRUE(s.heroinfo.empty());
}

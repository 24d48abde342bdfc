// A change the server cannot store is not done: the request answers its failure reply, the files
// stay as they were and the records go back to what the files hold. The client's request paths
// are routes of the server.
#include "RuleFixture.h"

#include "server/RouteTable.h"
#include "shell/RequestPaths.h"

#include "engine/Log.h"

#include <functional>

namespace {

using M = server::CLogicClients::HTTPMethod;

struct ChangeCase {
    const char* what;
    M method;
    std::function<std::string(server::CLogicClients&)> path;
    server::Form form;
    std::string done;  // the reply once the files can be written
};

std::function<std::string(server::CLogicClients&)> literal(const char* path) {
    return [path](server::CLogicClients&) { return std::string(path); };
}

// The first item hero 0 wears, taken off.
std::string firstWornItem(server::CLogicClients& s) {
    for (auto& item : s.itemInfo)
        if (item.useHeroIndex == 0) return "user/item/equipOff/" + item.i_key;
    ADD_FAILURE() << "hero 0 wears no item";
    return "";
}

}  // namespace

// One request of each family with every write failing (a file size limit of one byte stops root
// too, as a full disk does): the failure reply, the files unchanged, the records those of a server
// started now. The same request afterwards is done and changes the files, so the fault is what
// stopped it.
TEST_F(RuleFixture, AChangeThatCannotBeSavedAnswersFailureAndKeepsTheStoredRecords) {
    auto& s = begin();
    const ChangeCase cases[] = {
        {"nickname", M::PUT, literal("user/info/nickname/"), {{"nickname", "Kay"}}, "1"},
        {"tutorial step", M::PUT, literal("user/tutorial/update/"), {{"index", "7"}}, "1"},
        {"formation", M::PUT, literal("user/battle/pos/"),
         {{"pos1", "1"}, {"pos2", "0"}, {"pos3", "0"}, {"pos4", "0"}, {"pos5", "2"},
          {"pos6", "0"}, {"pos7", "0"}, {"pos8", "0"}, {"pos9", "0"}},
         "[1,0,0,0,2,0,0,0,0]"},
        {"gold charge", M::POST, literal("user/charge/gold"), {{"goods", "100"}, {"price", "5"}}, ""},
        {"package", M::POST, literal("user/charge/package"), {{"honor", "1"}, {"diamond", "2"}, {"gold", "3"}}, ""},
        {"represented hero", M::PUT, literal("user/hero/represent/"), {{"h_idx", "1"}}, "1"},
        {"cheat level (hero file by the dispatcher)", M::POST, literal("user/cheat/level"), {{"level", "50"}}, ""},
        {"skill slot", M::PUT, literal("user/hero/skill/equip/"),
         {{"h_idx", "0"}, {"eq_idx", "1"}, {"s_idx", "99060009"}}, "1"},
        {"stat reset", M::PUT, literal("user/hero/stat/initialize/"), {{"h_idx", "0"}}, ""},
        {"item taken off (item and hero files)", M::PUT, firstWornItem, {{"h_idx", "0"}, {"eq_idx", "0"}}, "1"},
        {"review store", M::PUT, literal("user/review/save"), {{"reviewed", "1"}}, ""},
        {"coupon store", M::PUT, literal("user/coupon/save"), {{"QX7R2M0000K4BZP6", "2026-01-01 09:00:00"}}, ""},
    };
    for (auto& c : cases) {
        const std::string path = c.path(s);
        const auto before = snapshot(loop.storageDir());
        const int writes = s.saves().writes();
        std::string reply;
        {
            WriteLimit full(1);
            reply = s.simulate(path, c.method, c.form);
        }
        EXPECT_EQ(reply, "") << c.what;
        EXPECT_GT(s.saves().writes(), writes) << c.what << ": the request wrote nothing";
        EXPECT_EQ(snapshot(loop.storageDir()), before) << c.what;
        EXPECT_EQ(recordsText(s), freshRecords(loop)) << c.what;

        EXPECT_EQ(s.simulate(path, c.method, c.form), c.done) << c.what;
        EXPECT_NE(snapshot(loop.storageDir()), before) << c.what;
        EXPECT_EQ(recordsText(s), freshRecords(loop)) << c.what;
    }
    EXPECT_TRUE(engine::log::capturedContains("a save file could not be written; the change is undone"));
}

// The first run's realm list cannot be written: no list, no realm in memory, and the next load
// writes it.
TEST_F(RuleFixture, ARealmListThatCannotBeWrittenIsNotLoaded) {
    auto& s = begin();
    std::filesystem::remove(file("MorvaneInfo.dat"));
    std::string reply;
    {
        WriteLimit full(1);
        reply = get("user/morvane/load");
    }
    EXPECT_EQ(reply, "");
    EXPECT_FALSE(read("MorvaneInfo.dat"));
    EXPECT_TRUE(s.morvaneinfo.empty());
    EXPECT_EQ(recordsText(s), freshRecords(loop));
    const std::string loaded = get("user/morvane/load");
    EXPECT_FALSE(loaded.empty());
    EXPECT_EQ(loaded, s.readStringFromFile("MorvaneInfo.dat").value_or(""));
    EXPECT_FALSE(s.morvaneinfo.empty());
}

// Each path the client sends is a route the server answers with a built rule, keyed paths with
// the key appended as the dispatcher splits it; near misses of real paths find nothing.
TEST(RequestPaths, EveryClientPathIsABuiltRouteOfTheServer) {
    const auto& table = server::RouteTable::instance();
    for (const auto& p : shell::requestpath::kAll) {
        std::string path = p.path;
        if (p.tail == shell::requestpath::Tail::UserKey) path += shell::ServerLink::kUserKey;
        if (p.tail == shell::requestpath::Tail::RecordKey) path += "item:k7";
        std::string key;
        const server::Route* route = table.find(path, static_cast<M>(p.method), key);
        ASSERT_NE(route, nullptr) << path;
        EXPECT_NE(route->rule, nullptr) << path;
        EXPECT_EQ(key, p.tail == shell::requestpath::Tail::RecordKey ? "item:k7" : "") << path;
    }
    const std::pair<const char*, M> misses[] = {
        {"user/info/nicknam/", M::PUT},
        {"user/morvane/stage/result", M::PUT},
        {"user/item/equip", M::PUT},  // a keyed path without its key
        {"user/tutorial/update/", M::POST},
    };
    for (auto [path, method] : misses) {
        std::string key;
        EXPECT_EQ(table.find(path, method, key), nullptr) << path;
    }
}

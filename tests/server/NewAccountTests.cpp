/*
 * Starts the server on empty or prepared storage and checks which account files it creates, which
 * it leaves alone and how it repairs a partly missing set. Later tests load realm progress, where
 * sheets supply the missing stages and turn clear times into stars, and where a missing sheet row
 * must stop the load. Each test changes sheets and files before the start or load that reads them,
 * then compares files, replies, records in memory and the captured log. The last fixture-free test
 * does the same with the bundled content.
 */
#include "ServerFixture.h"

#include "server/JsonFields.h"

#include "bremto/QDManager.h"
#include "shell/AutoXmlParser.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Json.h"

using engine::Json;
namespace fs = std::filesystem;

namespace {
// A missing file becomes a JSON null, so the test fails at its size check and does not dereference
// an empty optional.
Json readJson(const std::optional<std::string>& text) { return Json::parse(text.value_or("null")); }
}  // namespace

// The comparison is on the whole text, so key order, number format and the final newline count as
// much as the values. A changed user record needs a changed golden file.
TEST_F(ServerFixture, NewUserRecordMatchesTheGoldenFile) {
    start().init();
    auto golden = engine::files::read(fs::path(MORVANE_SOURCE_DIR) / "tests/server/golden/NewUserInfo.dat");
    ASSERT_TRUE(golden);
    EXPECT_EQ(read("UserInfo.dat"), *golden);
}

// The files refer to each other: a hero's equipItemInfo holds the i_key of records in the item
// file, so the two are checked against one another.
TEST_F(ServerFixture, FirstStartWritesTheNewAccount) {
    auto& s = start();
    s.init();
    // An account without followers still gets its file, holding an empty array.
    EXPECT_EQ(read("FollowerInfo.dat"), "[]\n");

    Json items = readJson(read("ItemInfo.dat"));
    ASSERT_EQ(items.size(), 4u);
    // Collected in file order, because the order matters: hero by hero, weapon before armour.
    // Other tests here rely on it when they pick items by position.
    std::vector<int> wearers, indexes, limits;
    for (auto& it : items) {
        wearers.push_back(it["useHeroIndex"]);
        indexes.push_back(it["index"]);
        limits.push_back(it["maxStrengthenCount"]);
        EXPECT_EQ(it["key"], kKey);
        EXPECT_EQ(it["strengthenCount"], 0);
    }
    EXPECT_EQ(wearers, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(indexes, (std::vector<int>{99021001, 99031001, 99021002, 99031002}));
    EXPECT_EQ(limits, (std::vector<int>{5, 7, 6, 8}));

    Json heroes = readJson(read("HeroInfo.dat"));
    ASSERT_EQ(heroes.size(), 2u);
    Json h0 = heroes[0], h1 = heroes[1];
    EXPECT_EQ(h0["index"], 0);
    EXPECT_EQ(h0["level"], 1);
    EXPECT_EQ(h0["exp"], 100);
    EXPECT_EQ(h1["index"], 1);
    EXPECT_EQ(h1["level"], 2);
    EXPECT_EQ(h1["exp"], 240);
    // Seven entries: the two skills, three free slots with -1, then the same two skills again in
    // slots 5 and 6.
    EXPECT_EQ(h0["equipSkill"], Json::parse("[99060001,99060002,-1,-1,-1,99060001,99060002]"));
    EXPECT_EQ(h0["retentionSkillList"], Json::parse("[99060001,99060002]"));
    // The keys are compared with the item file and not with fixed text. A free slot is an empty
    // string in the key list but -1 in equipItemindexs.
    EXPECT_EQ(h0["equipItemInfo"], Json::array({items[0]["i_key"], items[1]["i_key"], "", "", ""}));
    EXPECT_EQ(h1["equipItemInfo"], Json::array({items[2]["i_key"], items[3]["i_key"], "", "", ""}));
    EXPECT_EQ(h1["equipItemindexs"], Json::parse("[99021002,99031002,-1,-1,-1]"));
    EXPECT_EQ(h0["equipFollowerInfo"], Json::parse(R"(["","","","",""])"));
    EXPECT_EQ(h0["equipFollowerIndexs"], Json::parse("[-1,-1,-1,-1,-1]"));
    EXPECT_EQ(h0["addedStat"], Json::parse("[0,0,0,0]"));
    EXPECT_EQ(h0["formation"], 0);
    EXPECT_EQ(h0["actingPower"], 10);
    EXPECT_TRUE(engine::log::capturedContains("writeItemList"));
    EXPECT_TRUE(engine::log::capturedContains("writeHeroList"));
    // The records hold what the files hold.
    ASSERT_EQ(s.heroinfo.size(), 2u);
    EXPECT_EQ(s.heroinfo[1].equipItemInfo[0], h1["equipItemInfo"][0]);
    ASSERT_EQ(s.itemInfo.size(), 4u);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(s.itemInfo[i].i_key, items[i]["i_key"]) << i;
    EXPECT_TRUE(s.followinfo.empty());
}

TEST_F(ServerFixture, SecondStartWritesNothing) {
    start().init();
    auto before = read("HeroInfo.dat");
    loop.restart();
    auto& s = start();
    // Counted after start() and before init(), so the check covers just what init() writes on an
    // account that is already complete.
    int writes = s.saves().writes();
    s.init();
    EXPECT_EQ(s.saves().writes(), writes);
    EXPECT_EQ(read("HeroInfo.dat"), before);
}

// Heroes written while the item file already exists wear the items they find there.
TEST_F(ServerFixture, HeroesMissingFindTheirItemsInTheItemFile) {
    start().init();
    Json items = readJson(read("ItemInfo.dat"));
    // Hero 1's armour was sold: a new one is made for it.
    items.erase(3);
    // The history serves as a marker: if it is still [1,0] afterwards, hero 1's weapon record was
    // reused and not made anew.
    items[2]["strengthenHistory"] = Json::array({1, 0});
    write("ItemInfo.dat", server::jsonf::render(items) + "\n");
    // Without the hero file the next init() must build the heroes again, this time against an item
    // file that already holds three of their four items.
    fs::remove(file("HeroInfo.dat"));
    loop.restart();
    start().init();

    Json after = readJson(read("ItemInfo.dat"));
    // Three records stay in place and the new armour is appended as the fourth, worn by hero 1.
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[2]["strengthenHistory"], Json::array({1, 0}));
    EXPECT_EQ(after[3]["index"], 99031002);
    EXPECT_EQ(after[3]["useHeroIndex"], 1);
    Json heroes = readJson(read("HeroInfo.dat"));
    EXPECT_EQ(heroes[0]["equipItemInfo"], Json::array({items[0]["i_key"], items[1]["i_key"], "", "", ""}));
    EXPECT_EQ(heroes[1]["equipItemInfo"], Json::array({items[2]["i_key"], after[3]["i_key"], "", "", ""}));
}

// Two heroes whose default weapon is the same item kind still get one weapon each.
TEST_F(ServerFixture, HeroesSharingADefaultWeaponGetOneEach) {
    // Both heroes default to the same weapon and armour kinds. A search by kind alone would give
    // hero 1 the records of hero 0; the expected result is items 0 and 1 for hero 0, items 2 and 3
    // for hero 1.
    loop.writeContent("Resources/Xml/herodefault.xml",
                      xmlSheet("herodefault",
                               {xmlRow({{"icharacterindex", "0"}, {"ilevel", "1"}, {"iskill1", "1"}, {"iskill2", "2"},
                                        {"iarms", "99021001"}, {"iarmor", "99031001"}}),
                                xmlRow({{"icharacterindex", "1"}, {"ilevel", "1"}, {"iskill1", "3"}, {"iskill2", "4"},
                                        {"iarms", "99021001"}, {"iarmor", "99031001"}})}));
    start().init();
    Json items = readJson(read("ItemInfo.dat"));
    Json heroes = readJson(read("HeroInfo.dat"));
    EXPECT_EQ(heroes[0]["equipItemInfo"], Json::array({items[0]["i_key"], items[1]["i_key"], "", "", ""}));
    EXPECT_EQ(heroes[1]["equipItemInfo"], Json::array({items[2]["i_key"], items[3]["i_key"], "", "", ""}));
}

// Without its sheet the user record is not written at all, rather than written with gaps, and the
// log names the sheet, column and row. The hero file is still created, so one failure does not
// stop the others.
TEST_F(ServerFixture, MissingDefaultSheetWritesNoUserRecord) {
    fs::remove(loop.contentRoot() / "Resources/Xml/default.xml");
    start().init();
    EXPECT_FALSE(read("UserInfo.dat"));
    EXPECT_TRUE(engine::log::capturedContains("sheet \"default\" column \"igold\" row 0"));
    EXPECT_TRUE(read("HeroInfo.dat"));
}

// init() is not called here: the load request itself builds the progress from the sheets, writes
// it and answers the same text without the final newline.
TEST_F(ServerFixture, RealmProgressIsCreatedWhenMissing) {
    auto& s = start();
    std::string reply = get("user/morvane/load");
    EXPECT_EQ(read("MorvaneInfo.dat"), reply + "\n");
    Json realms = Json::parse(reply);
    ASSERT_EQ(realms.size(), 1u);
    EXPECT_EQ(realms[0]["morvaneIndex"], 12010001);
    ASSERT_EQ(realms[0]["dominionList"].size(), 1u);
    Json t = realms[0]["dominionList"][0];
    EXPECT_EQ(t["dominionIndex"], 12011001);
    EXPECT_EQ(t["morvaneProgressStage"], 1);
    std::vector<int> stages, missions;
    for (auto& st : t["morvaneStageList"]) stages.push_back(st["stageIndex"]);
    for (auto& m : t["missionStageList"]) missions.push_back(m["missionIndex"]);
    EXPECT_EQ(stages, (std::vector<int>{111001, 111002, 111003}));
    EXPECT_EQ(missions, (std::vector<int>{511001, 511002, 511003, 511004, 511005, 511006, 511007}));
    EXPECT_EQ(t["morvaneStageList"][0]["stageRoundRate"], Json::parse("[0,0,0,0,0]"));
    ASSERT_EQ(s.morvaneinfo.size(), 1u);
    EXPECT_EQ(s.morvaneinfo[0].dominionList[0].morvaneStageList.size(), 3u);
}

// The limits are inclusive: 30 still gives three stars and 31 two, 60 still gives two and 61 one.
// A clear time of 0 gives no star. Each stored star differs from the expected one, so a value
// merely copied from the file would fail.
TEST_F(ServerFixture, StageStarsComeFromTheClearTime) {
    struct Case {
        int clearTime;
        int storedStar;
        int stars;
    };
    // itime1 30, itime2 60: at most the time gives the stars, as the result rated them.
    const Case cases[] = {{0, 3, 0}, {29, 0, 3}, {30, 2, 3}, {31, 3, 2}, {59, 1, 2}, {60, 3, 2}, {61, 3, 1}, {500, 3, 1}};
    // One server handles all the cases; every pass overwrites the file and loads again, so a load
    // must replace the records of the one before.
    start();
    for (auto& c : cases) {
        Json stage = {{"stageIndex", 111001}, {"stageStar", c.storedStar}, {"stageClearCount", 1},
                      {"stageClearTime", c.clearTime}, {"stageRoundRate", {0, 0, 0, 0, 0}}};
        Json realm = Json::array({{{"morvaneIndex", 12010001},
                                   {"dominionList", Json::array({{{"dominionIndex", 12011001},
                                                                  {"morvaneProgressStage", 1},
                                                                  {"morvaneStageList", Json::array({stage})},
                                                                  {"missionStageList", Json::array()}}})}}});
        write("MorvaneInfo.dat", server::jsonf::render(realm) + "\n");
        std::string reply = get("user/morvane/load");
        // The reply repeats the file with its stored star; only the record in memory holds the
        // star worked out from the time.
        EXPECT_EQ(reply, server::jsonf::render(realm)) << c.clearTime;
        EXPECT_EQ(server().morvaneinfo.at(0).dominionList.at(0).morvaneStageList.at(0).stageStar, c.stars)
            << "clear time " << c.clearTime;
    }
}

// Stage 999 has no row to supply its time limits, so the whole load answers an empty string and
// leaves no half-read realm in memory.
TEST_F(ServerFixture, StageWithoutASetupRowFailsTheLoad) {
    write("MorvaneInfo.dat", R"([{"morvaneIndex":12010001,"dominionList":[{"dominionIndex":12011001,"morvaneProgressStage":1,"morvaneStageList":[{"stageIndex":999,"stageClearCount":1,"stageClearTime":10}]}]}])"
                             "\n");
    auto& s = start();
    EXPECT_EQ(get("user/morvane/load"), "");
    EXPECT_TRUE(s.morvaneinfo.empty());
    EXPECT_TRUE(engine::log::capturedContains("user/morvane/load"));
    EXPECT_TRUE(engine::log::capturedContains("\"istageindex\" is \"999\""));
    // A content problem, not a bad file: the file stays where it is.
    EXPECT_TRUE(read("MorvaneInfo.dat"));
}

// The bundled demo content holds every sheet a new account needs.
TEST(DemoContent, StartsANewAccount) {
    // This test does not use ServerFixture, so it points the loop at the bundled content and
    // creates the needed objects itself.
    engine::TestLoopOptions opts;
    opts.contentRoot = fs::path(MORVANE_SOURCE_DIR) / "content";
    engine::TestLoop loop(opts);
    // Lines captured earlier would otherwise count in the check for zero errors at the end.
    engine::log::clearCaptured();
    loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
    shell::AutoXmlParser::create(loop.create("UserData"));
    // The content objects are created and the loop stepped once before the server is first asked
    // for.
    loop.step();
    auto& s = *server::CLogicClients::Instance();
    s.init();
    for (const char* f : {"UserInfo.dat", "HeroInfo.dat", "ItemInfo.dat", "FollowerInfo.dat"})
        EXPECT_TRUE(fs::exists(loop.storageDir() / f)) << f;
    using M = server::CLogicClients::HTTPMethod;
    const std::string key = "3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836";
    const std::vector<std::string> paths = {"user/info/" + key,      "user/hero/" + key,   "user/follower/list/load",
                                            "user/item/list/" + key, "user/morvane/load", "user/tribute/load"};
    // An empty string is how a failed load answers, so each path has to return some text.
    for (auto& path : paths)
        EXPECT_NE(s.simulate(path, M::GET), "") << path;
    EXPECT_EQ(s.heroinfo.size(), 2u);
    EXPECT_EQ(s.itemInfo.size(), 4u);
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
}

TEST_F(ServerFixture, RealmWithoutItsTerritoryRowIsNotCreated) {
    std::filesystem::remove(loop.contentRoot() / "Resources/Xml/territoryinfo.xml");
    auto& s = start();
    // The entry put in beforehand shows that a failed creation neither clears the list nor adds to
    // it: its size is 1 before and after, and no file appears.
    s.morvaneinfo.emplace_back(12010001);
    EXPECT_EQ(get("user/morvane/load"), "");
    EXPECT_FALSE(read("MorvaneInfo.dat"));
    EXPECT_EQ(s.morvaneinfo.size(), 1u);
    EXPECT_TRUE(engine::log::capturedContains("\"iterritoryindex\" is \"12011001\""));
}

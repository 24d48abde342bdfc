/*
 * Checks the keys given to new records, how the single server object is found, and how the user
 * record passes between memory and its save file. The key tests depend on seeding: keys come from
 * a random stream that a seed starts over, so the order of draws matters. The reload tests take
 * the line init() leaves in UserInfo.dat, alter it, write it back and request it, then compare the
 * reply with the record in memory. The two can differ, since the reply is the stored text.
 */
#include "ServerFixture.h"

#include "server/JsonFields.h"
#include "server/RecordKeys.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Random.h"

#include <regex>
#include <set>

using engine::Json;
using M = server::CLogicClients::HTTPMethod;

// regex_match() must cover the whole string, so the prefix, group lengths and dashes are all
// fixed. A drawn follower's key is 26 characters long, one from a mail 32, though both start with
// "flwr:".
TEST(RecordKeys, ShapesAndAlphabet) {
    engine::TestLoop loop;
    const std::string g = "[A-Za-z0-9]";
    auto group = [&](int n) { return g + "{" + std::to_string(n) + "}"; };
    EXPECT_TRUE(std::regex_match(server::RecordKeys::itemKey(),
                                 std::regex("item:" + group(8) + "-" + group(4) + "-" + group(4) + "-" + group(8))));
    EXPECT_TRUE(std::regex_match(server::RecordKeys::mailFollowerKey(),
                                 std::regex("flwr:" + group(8) + "-" + group(4) + "-" + group(4) + "-" + group(8))));
    EXPECT_TRUE(std::regex_match(server::RecordKeys::drawnFollowerKey(),
                                 std::regex("flwr:" + group(4) + "-" + group(4) + "-" + group(4) + "-" + group(6))));
    EXPECT_EQ(server::CLogicClients::RandomString(0), "");
    // Every one of the 62 characters comes up, and nothing else.
    std::string many = server::CLogicClients::RandomString(20000);
    EXPECT_EQ(many.size(), 20000u);
    // With even draws each character comes up about 322 times in 20000, so one missing from the
    // set cannot be drawn at all.
    std::set<char> seen(many.begin(), many.end());
    EXPECT_EQ(seen.size(), 62u);
    EXPECT_TRUE(std::regex_match(many, std::regex(g + "+")));
}

TEST(RecordKeys, RepeatForASeedAndShiftNoOtherDraws) {
    engine::TestLoop loop;
    engine::Random::seed(7);
    // Notes what the default stream gives next. If itemKey() drew from that stream, the second
    // peek would differ, and creating a record would shift the seeded rolls that follow it.
    uint64_t nextDefault = engine::Random::stream("default").peek();
    std::string first = server::RecordKeys::itemKey();
    EXPECT_EQ(engine::Random::stream("default").peek(), nextDefault);
    engine::Random::seed(7);
    EXPECT_EQ(server::RecordKeys::itemKey(), first);
    engine::Random::seed(8);
    EXPECT_NE(server::RecordKeys::itemKey(), first);
}

// A run starts the key stream over from its seed, so its first draws are the keys an earlier run
// with the same seed gave its records: a key a record already holds is drawn again.
TEST(RecordKeys, AKeyARecordHoldsIsDrawnAgain) {
    engine::TestLoop loop;
    server::CLogicClients s;
    engine::Random::seed(7);
    // Declarators are initialised from left to right, so the draws run item, mail, drawn follower.
    // The checked draws after the second seeding keep that order.
    const std::string firstItem = server::RecordKeys::itemKey(), firstMail = server::RecordKeys::mailFollowerKey(),
                      firstDrawn = server::RecordKeys::drawnFollowerKey();
    // A key counts as held because a record in the server's own lists has it; no file is involved.
    // Both kinds of follower key go into the same list.
    s.itemInfo.emplace_back(firstItem, 99021001, 0.0f, 0, 0, 0, 5);
    s.followinfo.emplace_back(firstMail, "user", 99050001, 1, -1, -1, 0, 0.0f, 5);
    s.followinfo.emplace_back(firstDrawn, "user", 99050001, 1, -1, -1, 0, 0.0f, 5);
    engine::Random::seed(7);
    const std::string item = server::RecordKeys::itemKey(s);
    const std::string mail = server::RecordKeys::mailFollowerKey(s);
    const std::string drawn = server::RecordKeys::drawnFollowerKey(s);
    EXPECT_NE(item, firstItem);
    EXPECT_NE(mail, firstMail);
    EXPECT_NE(drawn, firstDrawn);
    // rfind() with position 0 can match only at the start, so this tests the prefix: a key drawn
    // again keeps its shape.
    EXPECT_EQ(item.rfind("item:", 0), 0u);
    EXPECT_EQ(drawn.size(), firstDrawn.size());
    // With nothing held, the checked draw is the plain one.
    server::CLogicClients empty;
    engine::Random::seed(7);
    EXPECT_EQ(server::RecordKeys::itemKey(empty), firstItem);
}

TEST_F(ServerFixture, InstanceLivesOnFileDataAcrossSceneLoads) {
    loop.writeContent("scenes/Other.json", R"({"objects": [{"name": "Thing"}]})");
    auto* s = &start();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), "FileData");
    EXPECT_EQ(server::CLogicClients::Instance(), s);
    loop.world().loadScene("Other");
    loop.step(2);
    // Finding Thing proves that the new scene is in place. Without it the checks below would pass
    // even if no load had happened.
    ASSERT_TRUE(loop.world().find("Thing"));
    EXPECT_EQ(server::CLogicClients::Instance(), s);
    EXPECT_TRUE(s->gameObject()->keptAlive());
    EXPECT_EQ(loop.world().findObjectsOfType<server::CLogicClients>().size(), 1u);
}

TEST_F(ServerFixture, InstanceTakesAServerAlreadyInTheScene) {
    start();
    // A new world: the old server is gone with it.
    loop.restart();
    // The object is not called FileData, so a match shows that Instance() took the component it
    // found and did not make its own.
    auto* placed = loop.create("Placed")->addComponent<server::CLogicClients>();
    EXPECT_EQ(server::CLogicClients::Instance(), placed);
}

// Content files name the server by its bare class name.
TEST_F(ServerFixture, AServerPlacedByASceneFileUnderItsClassNameIsTheInstance) {
    loop.writeContent("scenes/Placed.json",
                      R"({"objects": [{"name": "Placed", "components": [{"type": "CLogicClients"}]}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("Placed"));
    auto* placed = engine::GameObject::find("Placed");
    ASSERT_NE(placed, nullptr);
    // Checked before the comparison, which two null pointers would also satisfy.
    ASSERT_NE(placed->getComponent<server::CLogicClients>(), nullptr);
    EXPECT_EQ(server::CLogicClients::Instance(), placed->getComponent<server::CLogicClients>());
}

TEST_F(ServerFixture, LoginStubsAnswerTheRecordKey) {
    auto& s = start();
    EXPECT_EQ(s.auth(), kKey);
    EXPECT_EQ(s.login("token", "id"), kKey);
    EXPECT_EQ(s.join("", ""), kKey);
    // The stubs ignore their arguments and read the key at the time of the call, so a change to
    // the record shows at once.
    s.userinfo.key = "another";
    EXPECT_EQ(s.auth(), "another");
    EXPECT_EQ(s.login("t", "i"), "another");
}

// Pairs keep the order they were given in, values are not escaped, and a comma follows the last
// pair too. An empty form gives "", while a null one throws.
TEST(FormString, RendersPairsInOrder) {
    server::Form f{{"b", "2"}, {"a", "x y"}};
    EXPECT_EQ(server::CLogicClients::formString(&f), "b=2,a=x y,");
    server::Form none;
    EXPECT_EQ(server::CLogicClients::formString(&none), "");
    EXPECT_THROW(server::CLogicClients::formString(nullptr), std::invalid_argument);
}

TEST_F(ServerFixture, UserRecordReloadKeepsListsStoredEmpty) {
    auto& s = start();
    s.init();
    Json stored = Json::parse(*s.readStringFromFile("UserInfo.dat"));
    stored["gold"] = 77;
    // This value and the score below are in the file but are not taken over: after the load
    // clanKey is still unset and plunderScorePer is 0. The reply still carries both, being the
    // stored text.
    stored["clanKey"] = "clan";
    stored["plunderScorePer"] = 0.5;
    stored["obtainMedal"] = Json::array({3, 4});
    stored["wholeMailHistory"] = Json::parse(
        R"([{"m_key":"m1","key":"k","type":1,"subject":"s","content":"c","receivetype":5,"reciveindex":0,"recivecount":9,"regdate":"1456189377504"}])");
    write("UserInfo.dat", server::jsonf::render(stored) + "\n");
    s.userinfo.tutorialInfos = {5};
    std::string reply = get("user/info/" + kKey);
    EXPECT_EQ(reply, server::jsonf::render(stored));
    EXPECT_EQ(s.userinfo.gold, 77);
    EXPECT_EQ(s.userinfo.obtainMedal, (std::vector<int>{3, 4}));
    EXPECT_EQ(s.userinfo.tutorialInfos, (std::vector<int>{5}));  // stored [] leaves it
    EXPECT_FALSE(s.userinfo.clanKey);
    EXPECT_EQ(s.userinfo.plunderScorePer, 0);
    ASSERT_EQ(s.userinfo.wholeMailHistory.size(), 1u);
    // The date is stored as a string of digits and read as a number too large for 32 bits.
    EXPECT_EQ(s.userinfo.wholeMailHistory[0].regdate, 1456189377504);
    EXPECT_FALSE(s.userinfo.wholeMailHistory[0].key);
    EXPECT_EQ(get("user/info/" + kKey), reply);
}

TEST_F(ServerFixture, UserRecordWithAValueOfTheWrongKindChangesNothing) {
    auto& s = start();
    s.init();
    Json stored = Json::parse(*s.readStringFromFile("UserInfo.dat"));
    stored["gold"] = 5;
    stored["isVIP"] = 1;
    write("UserInfo.dat", server::jsonf::render(stored) + "\n");
    EXPECT_EQ(get("user/info/" + kKey), "");
    // The stored gold of 5 was readable by itself. That 1000 remains shows the load is all or
    // nothing: one bad field keeps the good ones out too.
    EXPECT_EQ(s.userinfo.gold, 1000);
    EXPECT_TRUE(engine::log::capturedContains("\"isVIP\" is missing or not a boolean"));
}

TEST_F(ServerFixture, NicknameWithBrokenUtf8IsStillSaved) {
    auto& s = start();
    s.init();
    // The byte 0xff never occurs in valid UTF-8. The literal is split because "a" is a hex digit
    // and would otherwise become part of the escape.
    EXPECT_EQ(s.simulate("user/info/nickname/", M::PUT, {{"nickname", "K\xff" "ay"}}), "1");
    auto line = read("UserInfo.dat");
    ASSERT_TRUE(line);
    Json j = Json::parse(*line);
    // The three bytes are U+FFFD, the replacement character, put in for the one broken byte; the
    // letters around it stay.
    EXPECT_EQ(j["nickname"], "K\xef\xbf\xbd" "ay");
}

TEST_F(ServerFixture, NicknameWithQuotesAndMarkupIsEscapedInTheSaveFile) {
    auto& s = start();
    s.init();
    // The newline matters most: the save file holds one record on one line, and a raw newline
    // would cut it short.
    const std::string name = "M\"i\\r[b]a\n";
    EXPECT_EQ(s.simulate("user/info/nickname/", M::PUT, {{"nickname", name}}), "1");
    auto line = read("UserInfo.dat");
    ASSERT_TRUE(line);
    // One line, read back to the same name.
    EXPECT_EQ(line->find('\n'), line->size() - 1);
    EXPECT_EQ(Json::parse(*line)["nickname"], name);
}

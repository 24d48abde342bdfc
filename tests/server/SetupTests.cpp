#include "RuleFixture.h"

#include "engine/Json.h"
#include "engine/Random.h"

#include <algorithm>
#include <stdexcept>

using engine::Json;

namespace {
const std::string kStage = "user/morvane/stage/start/";
const std::string kTribute = "user/morvane/tribute/start/";
const std::string kMission = "user/morvane/mission/start/";
}  // namespace

struct SetupTest : RuleFixture {
    server::CLogicClients* s = nullptr;
    void SetUp() override {
        RuleFixture::SetUp();
        s = &begin();
    }
    server::morvaneStage& stage(int index) {
        for (auto& d : s->morvaneinfo.front().dominionList)
            for (auto& st : d.morvaneStageList)
                if (st.stageIndex == index) return st;
        throw std::logic_error("no stage");
    }
};

// Stage 111001 pays 10 to 19 before its first clear and 100 to 199 after it, rounds 1 to 3 only;
// the scripted choice checks the range it is drawn from. Only the first realm is searched, so a
// stage named under another realm or territory counts as never cleared.
TEST_F(SetupTest, AStageStartDrawsEachRoundsGoldFromItsRange) {
    struct Case {
        int clears;
        const char* realm;
        const char* territory;
        int picks[3];
    };
    const Case cases[] = {{0, "12010001", "12011001", {10, 19, 15}},
                          {1, "12010001", "12011001", {100, 199, 150}},
                          {4, "12010002", "12011001", {10, 11, 12}},
                          {4, "12010001", "12011002", {13, 14, 15}}};
    auto files = snapshot(loop.storageDir());
    for (auto& c : cases) {
        stage(111001).stageClearCount = c.clears;
        size_t pending = s->roundrate.size();
        dice.picks = {c.picks[0], c.picks[1], c.picks[2]};
        std::string reply = put(kStage, {{"k_idx", c.realm}, {"d_idx", c.territory}, {"s_idx", "111001"}});
        Json expected = {{"stageRoundRate", {c.picks[0], c.picks[1], c.picks[2], -1, -1}}};
        EXPECT_EQ(reply, expected.dump()) << c.clears << " " << c.realm << " " << c.territory;
        ASSERT_EQ(s->roundrate.size(), pending + 5);
        EXPECT_EQ(std::vector<int>(s->roundrate.end() - 5, s->roundrate.end()),
                  expected["stageRoundRate"].get<std::vector<int>>());
        EXPECT_TRUE(dice.picks.empty());
    }
    // The amounts of battles without a result stay pending: four starts, twenty entries.
    EXPECT_EQ(s->roundrate.size(), 20u);
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// Minimum equal to maximum pays exactly it, drawing nothing; a round cell of 0 or -1 is no round.
TEST_F(SetupTest, AnEqualMinimumAndMaximumPaysTheMinimum) {
    EXPECT_EQ(put(kStage, {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111002"}}),
              R"({"stageRoundRate":[7,-1,7,-1,7]})");
}

// The real stream stays inside [min, max).
TEST_F(SetupTest, TheRulesStreamNeverPaysTheMaximum) {
    s->setRandom(nullptr);
    engine::Random::seed(3);
    for (int i = 0; i < 200; ++i) put(kStage, {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111003"}});
    ASSERT_EQ(s->roundrate.size(), 1000u);
    bool sawMin = false, sawTop = false;
    for (int v : s->roundrate) {
        EXPECT_TRUE(v >= 10 && v <= 19) << v;
        sawMin |= v == 10;
        sawTop |= v == 19;
    }
    EXPECT_TRUE(sawMin && sawTop);
}

// A tribute answers six amounts, from the last record of its index; missions answer five.
TEST_F(SetupTest, TributeAndMissionStartsAnswerUnderTheirOwnKeys) {
    ASSERT_FALSE(s->tributeInfo.empty());
    dice.picks = {30, 31, 32, 39, 35};
    EXPECT_EQ(put(kTribute, {{"s_idx", "511001"}}), R"({"tributeRoundRate":[30,31,32,39,35,-1]})");
    s->tributeInfo.emplace_back(511001, 1, 0, 0);
    dice.picks = {300, 301, 302, 399, 350};
    EXPECT_EQ(put(kTribute, {{"s_idx", "511001"}}), R"({"tributeRoundRate":[300,301,302,399,350,-1]})");
    s->tributeInfo.emplace_back(511001, 0, 0, 0);
    dice.picks = {30, 31, 32, 39, 35};
    EXPECT_EQ(put(kTribute, {{"s_idx", "511001"}}), R"({"tributeRoundRate":[30,31,32,39,35,-1]})");

    dice.picks = {50, 59};
    EXPECT_EQ(put(kMission, {{"k_idx", "12010001"}, {"m_idx", "12011001"}, {"s_idx", "511001"}}),
              R"({"missionRoundRate":[50,59,-1,-1,-1]})");
    s->morvaneinfo.front().dominionList.front().missionStageList.front().missionClearCount = 2;
    dice.picks = {500, 599};
    EXPECT_EQ(put(kMission, {{"k_idx", "12010001"}, {"m_idx", "12011001"}, {"s_idx", "511001"}}),
              R"({"missionRoundRate":[500,599,-1,-1,-1]})");
    EXPECT_EQ(s->roundrate.size(), 6u * 3 + 5 * 2);
}

// A missing set-up row, a tribute without a record or a cell that is not a number appends nothing.
TEST_F(SetupTest, AStartThatCannotBeSetUpAppendsNothing) {
    struct Case {
        const std::string* path;
        server::Form form;
    };
    const Case cases[] = {
        {&kStage, {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111999"}}},
        {&kTribute, {{"s_idx", "511002"}}},  // a set-up row, but no record
        {&kTribute, {{"s_idx", "511009"}}},
        {&kMission, {{"k_idx", "12010001"}, {"m_idx", "12011001"}, {"s_idx", "511002"}}},
        {&kStage, {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "x"}}},
    };
    s->tributeInfo.erase(std::remove_if(s->tributeInfo.begin(), s->tributeInfo.end(),
                                        [](auto& t) { return t.tributeIndex == 511002; }),
                         s->tributeInfo.end());
    s->roundrate = {5};
    for (auto& c : cases) {
        dice.picks = {10, 10, 10, 10, 10, 10};
        EXPECT_EQ(put(*c.path, c.form), "") << *c.path;
        EXPECT_EQ(s->roundrate, std::vector<int>{5}) << *c.path;
    }
}

/*
 * Checks which territory or realm opens when a stage is cleared, by calling the unlock rule
 * directly on a started server. A test first puts a territory with its stages into a realm record
 * and into the file, then calls the check with the territory, the stage and the realm's position.
 * It then compares the lists in memory, and the stored files where nothing may change. The order
 * matters because opening a realm reloads the records from the file.
 */
#include "RuleFixture.h"

#include "server/ServerErrors.h"
#include "server/TerritoryUnlock.h"
#include "shell/StageSelectMapUI.h"

#include "engine/Json.h"

using engine::Json;
using server::TerritoryUnlock;

struct TerritoryUnlockTest : RuleFixture {
    server::CLogicClients* s = nullptr;
    void SetUp() override {
        RuleFixture::SetUp();
        s = &begin();
    }
    void TearDown() override {
        // The selected realm is static and outlives the fixture; the realm test sets it to 1,
        // which would otherwise carry over into the next test.
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        RuleFixture::TearDown();
    }
    // Opens `territory` in realm record `realm` with the given stages, as an earlier unlock would.
    void hold(size_t realm, int territory, int first, int last) {
        // Stages `first` to `last` are both included, each with a clear count of 1, which lets a
        // test recognise them after a reload.
        server::dominion d(territory, 1);
        for (int st = first; st <= last; ++st) d.morvaneStageList.emplace_back(st, 1, 0);
        s->morvaneinfo[realm].dominionList.push_back(std::move(d));
        // Stores the addition as well. A territory held in memory alone would be lost when a new
        // realm makes the server reload its list.
        s->rewriteMorvneList();
    }
    std::vector<int> territories(size_t realm) const {
        std::vector<int> out;
        for (auto& d : s->morvaneinfo[realm].dominionList) out.push_back(d.dominionIndex);
        return out;
    }
};

// The last stage of 12011003 opens 12011004 with "istagemin" 1101 to "istagemax" 1105; again, nothing.
TEST_F(TerritoryUnlockTest, TheLastStageOpensTheNextTerritoryOnce) {
    hold(0, 12011003, 111011, 111013);
    TerritoryUnlock::check(*s, 12011003, 111013, 0);
    ASSERT_EQ(territories(0), (std::vector<int>{12011001, 12011003, 12011004}));
    auto& opened = s->morvaneinfo[0].dominionList.back();
    EXPECT_EQ(opened.morvaneProgressStage, 1);
    EXPECT_TRUE(opened.missionStageList.empty());
    ASSERT_EQ(opened.morvaneStageList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        auto& st = opened.morvaneStageList[static_cast<size_t>(i)];
        EXPECT_EQ(st.stageIndex, 1101 + i);
        EXPECT_EQ(st.stageClearCount, 0);
        EXPECT_EQ(st.stageClearTime, 0);
        EXPECT_EQ(st.stageStar, 0);
        EXPECT_EQ(st.stageRoundRate, std::vector<int>(5, 0));
    }
    auto stored = Json::parse(*read("MorvaneInfo.dat"));
    Json expected = Json::array();
    // The file must hold the whole realm list, not just the territory that was added.
    for (auto& realm : s->morvaneinfo) expected.push_back(realm.toJson());
    EXPECT_EQ(stored, expected);

    // 12011004 is in the list by now, so the same call must neither add it twice nor alter a file.
    auto files = snapshot(loop.storageDir());
    TerritoryUnlock::check(*s, 12011003, 111013, 0);
    EXPECT_EQ(territories(0).size(), 3u);
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// Only "istagemax" unlocks, whatever the stage's clear count.
TEST_F(TerritoryUnlockTest, AnyOtherStageOpensNothing) {
    hold(0, 12011003, 111011, 111013);
    auto files = snapshot(loop.storageDir());
    // 111011 and 111012 come before the last stage 111013, 111014 lies just past it, and 111001
    // belongs to another territory.
    for (int stage : {111011, 111012, 111014, 111001})
        for (int clears : {0, 1, 7}) {
            for (auto& st : s->morvaneinfo[0].dominionList.back().morvaneStageList) st.stageClearCount = clears;
            TerritoryUnlock::check(*s, 12011003, stage, 0);
            EXPECT_EQ(territories(0), (std::vector<int>{12011001, 12011003})) << stage;
        }
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// The 7th territory opens the next realm with its first territory, through the realm-list growth
// and reload; in the second realm 12012004 opens 12012005, and 12012005 opens nothing.
TEST_F(TerritoryUnlockTest, TheSeventhTerritoryOpensTheNextRealm) {
    hold(0, 12011007, 111031, 111035);
    TerritoryUnlock::check(*s, 12011007, 111035, 0);
    ASSERT_EQ(s->morvaneinfo.size(), 2u);
    EXPECT_EQ(s->morvaneinfo[0].morvaneIndex, 12010001);
    EXPECT_EQ(territories(0), (std::vector<int>{12011001, 12011007}));
    EXPECT_EQ(s->morvaneinfo[1].morvaneIndex, 12010002);
    ASSERT_EQ(territories(1), std::vector<int>{12012001});
    EXPECT_EQ(s->morvaneinfo[1].dominionList[0].morvaneStageList.size(), 2u);
    EXPECT_EQ(s->morvaneinfo[1].dominionList[0].missionStageList.size(), 7u);
    // Reloaded: the earlier clears come back from the file.
    EXPECT_EQ(s->morvaneinfo[0].dominionList[1].morvaneStageList[0].stageClearCount, 1);
    EXPECT_EQ(Json::parse(*read("MorvaneInfo.dat")).size(), 2u);
    // The second realm already exists, so repeating the call must not add a third.
    TerritoryUnlock::check(*s, 12011007, 111035, 0);
    EXPECT_EQ(s->morvaneinfo.size(), 2u);

    // The selection is moved along with the realm position passed to the check, so both point at
    // the second realm.
    shell::StageSelectMapUI::CurSelectMorvneIndex = 1;
    hold(1, 12012004, 112016, 112017);
    TerritoryUnlock::check(*s, 12012004, 112017, 1);
    EXPECT_EQ(territories(1), (std::vector<int>{12012001, 12012004, 12012005}));
    auto files = snapshot(loop.storageDir());
    // 12012005 was opened by the call above and needs no hold. It ends the second realm, so there
    // is neither a further territory nor a third realm to open.
    TerritoryUnlock::check(*s, 12012005, 112022, 1);
    EXPECT_EQ(territories(1), (std::vector<int>{12012001, 12012004, 12012005}));
    EXPECT_EQ(s->morvaneinfo.size(), 2u);
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// A territory whose stage range cannot be read is a content error: nothing opens.
TEST_F(TerritoryUnlockTest, AMissingTerritoryRowOpensNothing) {
    hold(0, 12011004, 1101, 1105);
    auto files = snapshot(loop.storageDir());
    // 1105 is the last stage of 12011004, so the check gets as far as looking up the next
    // territory and fails there, before anything is added or written.
    EXPECT_THROW(TerritoryUnlock::check(*s, 12011004, 1105, 0), server::SheetError);  // no row 12011005
    EXPECT_THROW(TerritoryUnlock::check(*s, 12011006, 111030, 0), server::SheetError);
    EXPECT_EQ(territories(0), (std::vector<int>{12011001, 12011004}));
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// The game's acceptance test: a new player's first hour, played by the replay from an empty
// storage folder through the binary, checked step by step (the scenes in order, the tutorial
// records, the save files at the end), played again with the same seed and date to the same
// bytes, once with another seed to home, and once in Korean along the same road.
#include "LaterStarts.h"
#include "Replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using tests::replay::Played;

namespace {

// Every scene the road loads, in order.
const std::vector<std::string> kScenes = {
    // start-up, the login scene (the account made, then the prologue and the nickname)
    "PrevLoadGameScene", "GameScene", "LoginScene", "LoginScene",
    // the opening story, the terms and the questionnaire, the opening movie
    "Tutorial_001", "Question Scene", "Question Scene", "OpeningMovie",
    // the tutorial battle, its three rounds and its closing cut-scene
    "TutorialBattleScene", "Round5110011", "Round5110012", "Round5110013", "D_88020004",
    // the first-play chain: home, then stage 111001 with its opening cut-scene
    "TutorialFirstPlay", "11010002", "World Map_Re", "runViewScene", "D_88020004", "Round1110011", "11010002",
    // 111002 (two rounds), 111003 and 111004 (four rounds each)
    "World Map_Re", "runViewScene", "Round1110011", "Round1110011", "11010002",
    "World Map_Re", "runViewScene", "Round1110011", "Round1110011", "Round1110011", "Round1110011", "11010002",
    "World Map_Re", "runViewScene", "Round1110011", "Round1110011", "Round1110011", "Round1110011", "11010002",
    // the defence tutorial's first entry records its start marker and goes home
    "TutorialDefence", "11010002",
    // the new stage 111005 with its opening cut-scene and two rounds; "next stage" opens the map
    "World Map_Re", "runViewScene", "D_88020004", "Round1110011", "Round1110011", "World Map_Re",
    // the replay of 111002 from the list, home by the result screen
    "runViewScene", "Round1110011", "Round1110011", "11010002",
    // the hub: the world map and back, the altar, the forge, the bar
    "World Map_Re", "11010002", "Hero_Altar", "11010002", "Forge", "11010002", "OM_Bar", "11010002"};

// The tutorial steps recorded, in order: the step table's and the first-play chain's.
const std::vector<std::string> kRecords = {
    "tutorial 30000", "tutorial 60000", "tutorial 90000", "tutorial 110000", "tutorial 120000", "tutorial 130000",
    "step 151000", "step 151500", "step 152000", "step 152500", "step 153000", "step 153300", "step 153600",
    "step 153900", "step 154000", "step 154300", "tutorial 150000", "tutorial 210001", "tutorial 33000"};

std::vector<int> ints(const engine::Json& list) {
    std::vector<int> v;
    if (list.is_array())
        for (const auto& x : list) v.push_back(x.is_number() ? x.get<int>() : -1);
    return v;
}

void expectSavedState(const Played& r) {
    const engine::Json user = r.file("UserInfo.dat");
    ASSERT_TRUE(user.is_object());
    struct Resource {
        const char* key;
        int value;
    };
    for (const Resource& res : {Resource{"gold", 10454}, Resource{"honor", 555}, Resource{"diamond", 100}, Resource{"skillPoint", 5},
                                Resource{"statePoint", 15}})
        EXPECT_EQ(user.value(res.key, -1), res.value) << res.key;
    std::vector<int> tutorials = ints(user["tutorialInfos"]);
    std::sort(tutorials.begin(), tutorials.end());
    EXPECT_EQ(tutorials, (std::vector<int>{30000, 33000, 60000, 90000, 110000, 120000, 130000, 150000, 151000, 151500, 152000,
                                           152500, 153000, 153300, 153600, 153900, 154000, 154300, 210001}));
    // Each cell holds a hero's list position: the second hero in front (6), the first behind it (7),
    // the third on cell 8 from the formation lesson.
    EXPECT_EQ(ints(user["battlePosition"]), (std::vector<int>{-1, -1, -1, -1, -1, -1, 1, 0, 2}));

    struct Stage {
        int index, stars, clears;
    };
    const auto cleared = r.clearedStages();
    const std::vector<Stage> expected = {{111001, 3, 1}, {111002, 3, 2}, {111003, 1, 1}, {111004, 1, 1}, {111005, 3, 1}};
    ASSERT_EQ(cleared.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cleared[i].index, expected[i].index);
        EXPECT_EQ(cleared[i].stars, expected[i].stars) << expected[i].index;
        EXPECT_EQ(cleared[i].clears, expected[i].clears) << expected[i].index;
    }

    const engine::Json heroes = r.file("HeroInfo.dat");
    ASSERT_TRUE(heroes.is_array());
    std::vector<int> levels;
    for (const auto& hero : heroes) levels.push_back(hero.value("level", 0));
    EXPECT_EQ(levels, (std::vector<int>{3, 3, 2}));
}

}  // namespace

TEST(FirstHourReplay, PlaysTheWholeRoadTheSameWayTwiceToHomeWithAnotherSeedAndInKorean) {
    const std::vector<Played> runs = tests::replay::play(
        {{"a", 12345}, {"b", 12345}, {"other", 4242}, {"korean", 12345, tests::replay::kKorean}});
    const Played& a = runs[0];
    const Played& b = runs[1];
    const Played& other = runs[2];
    const Played& korean = runs[3];
    for (const Played& r : runs) {
        ASSERT_TRUE(r.exitedNormally()) << r.storage << "\n" << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
        EXPECT_EQ(r.errors(), std::vector<std::string>{}) << r.storage;
    }

    EXPECT_EQ(a.scenes(), kScenes);
    EXPECT_EQ(a.records(), kRecords);
    // The script's own quit ended the run, not the frame limit.
    EXPECT_EQ(a.lines("stopping after 120000 frames"), std::vector<std::string>{});
    expectSavedState(a);

    // The same seed and date: the same log, save files and pictures, byte for byte.
    EXPECT_EQ(tests::replay::comparableLog(a), tests::replay::comparableLog(b));
    const auto filesA = tests::replay::storedFiles(a);
    const auto filesB = tests::replay::storedFiles(b);
    EXPECT_EQ(filesA.size(), filesB.size());
    size_t pictures = 0;
    for (const auto& [name, bytes] : filesA) {
        auto it = filesB.find(name);
        ASSERT_NE(it, filesB.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs";
        if (name.rfind("gallery/", 0) == 0) ++pictures;
    }
    EXPECT_GE(pictures, 20u);
    // The bar, open since the shop overlay, and the coupon box from the options' coupon button.
    for (const char* shot : {"hub-bar.png", "hub-options-coupon.png"}) EXPECT_EQ(filesA.count(shot), 1u) << shot;

    // Another seed plays other battles but the same road: every scene, home at the end.
    EXPECT_EQ(other.scenes(), kScenes);

    // In Korean the texts run to other lengths; the taps wait for what they tap, so the road is the
    // same: every scene, every record and the same saved state.
    EXPECT_EQ(korean.scenes(), kScenes);
    EXPECT_EQ(korean.records(), kRecords);
    EXPECT_EQ(korean.lines("stopping after 120000 frames"), std::vector<std::string>{});
    expectSavedState(korean);

    // The later starts, on the storage the first run left.
    tests::replay::expectLaterStarts(a, 12345);

    if (!HasFailure())
        for (const Played& r : runs) fs::remove_all(r.storage);
}

TEST(FirstHourReplay, TheBundledContentChecksWithoutErrors) {
    const fs::path storage = tests::replay::storageFor("check");
    fs::remove_all(storage);
    const std::string out = tests::runMorvane(storage, "--check-content");
    EXPECT_NE(out.find("content check: 0 errors"), std::string::npos) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
    EXPECT_NE(out.find("content check input scripts: 0 errors"), std::string::npos);
    EXPECT_NE(out.find("\nstatus 0"), std::string::npos);
    fs::remove_all(storage);
}

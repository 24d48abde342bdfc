#pragma once
// The later starts played on the storage folder the first hour left (`playLater`), in order, each
// checked: it ends by its own quit with no error line, loads its scenes and records its tutorials
// (`kTutorialStarts` for the starts that still run tutorials; every other start is a returning
// player's: home at once, the device record signs in, nothing recorded); then each start's own
// checks (`kStartChecks`, one entry per start file).
//
// The starts so far: the second runs the defence tutorial's guided steps (the second hero moved
// from slot 2 to slot 4, the deck saved, 210000 recorded) and the plunder overlay that follows at
// home (through the plunder search, 36000 recorded); the third plays the territory tutorial's
// entry and castle walk (220001, 220000), the gold-mine entry (230001) and the gold-mine
// tutorial screen's walk to its back button (230000), builds a tower on tile 041 and moves the hero of place 1
// to place 4; the fourth finds both stored and takes the tower down; the fifth finds the tile
// empty and the hero still on place 4; the sixth opens the gold mine, puts the Rock Golem to work
// on its first line and touches the cart; the seventh plays the second territory's first story
// stage, 111006, with its opening 2D cut-scene "D_88020024" and the first clear's closing 3D
// cut-scene "D_88020013", and comes home; the eighth opens the
// castle from the hub, its level table and the defence map, and goes home both ways; the ninth
// opens the defence log and starts a raid from the hub's raid button, played into its first round;
// the tenth opens the profile and ranking popup without a ranking service, its pages and the
// reward table.
#include "Replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tests::replay {

// A returning player's start: straight home.
inline const std::vector<std::string> kLaterScenes = {"PrevLoadGameScene", "GameScene", "11010002"};

// The starts that still run tutorials: their scenes and records.
struct TutorialStart {
    int start;
    std::vector<std::string> scenes;
    std::vector<std::string> records;
};
inline const std::vector<TutorialStart> kTutorialStarts = {
    {2, {"PrevLoadGameScene", "GameScene", "TutorialDefence", "11010002", "OM_Plunder_AA", "PlunderMap_001", "11010002"}, {"tutorial 210000", "tutorial 36000"}},
    {3,
     {"PrevLoadGameScene", "GameScene", "TutorialTerritory1", "TutorialTerritory2", "TutorialGoldMine1", "TutorialGoldMine2", "11010002"},
     {"tutorial 220001", "tutorial 220000", "tutorial 230001", "tutorial 230000"}},
};

// The scenes a start loads: a tutorial start's own, else home at once and the scenes it opens
// from home and back, by start number.
inline std::vector<std::string> scenesOfStart(int n) {
    auto tutorial = std::find_if(kTutorialStarts.begin(), kTutorialStarts.end(), [n](const TutorialStart& t) { return t.start == n; });
    if (tutorial != kTutorialStarts.end()) return tutorial->scenes;
    std::vector<std::string> scenes = kLaterScenes;
    if (n == 6) scenes.insert(scenes.end(), {"Gold", "11010002"});
    if (n == 7) scenes.insert(scenes.end(), {"World Map_Re", "runViewScene", "D_88020024", "Round1110011", "Round1110011", "D_88020013", "11010002"});
    if (n == 8) scenes.insert(scenes.end(), {"Castle", "Posmap", "11010002", "Castle", "11010002"});
    if (n == 9)
        scenes.insert(scenes.end(), {"RaidMap", "Raid Room", "runViewScene", "Round1110011", "BossRound51100191", "11010002"});
    return scenes;
}

// The tutorial steps a start records: a tutorial start's, else none.
inline std::vector<std::string> recordsOfStart(int n) {
    auto tutorial = std::find_if(kTutorialStarts.begin(), kTutorialStarts.end(), [n](const TutorialStart& t) { return t.start == n; });
    return tutorial != kTutorialStarts.end() ? tutorial->records : std::vector<std::string>{};
}

// The player record a run left: as it ended when kept, else the one in the storage folder.
inline engine::Json userOf(const Played& r) {
    if (r.userRecord.empty()) return r.file("UserInfo.dat");
    auto parsed = engine::parseJson(r.userRecord);
    return parsed ? *parsed : engine::Json();
}

inline std::vector<int> deckOf(const Played& r) {
    std::vector<int> deck;
    const engine::Json user = userOf(r);
    for (const auto& e : user["defencePosision"]) deck.push_back(e.is_number() ? e.get<int>() : -2);
    return deck;
}

inline int goldOf(const Played& r) { return userOf(r).value("gold", -1); }

inline std::vector<int> tutorialsOf(const Played& r) {
    std::vector<int> ids;
    const engine::Json user = userOf(r);
    for (const auto& e : user["tutorialInfos"]) ids.push_back(e.is_number() ? e.get<int>() : -1);
    return ids;
}

// What the first hour left, and each later start in order.
struct LaterRoad {
    const Played& first;
    const std::vector<Played>& starts;
    const Played& start(int n) const { return starts[static_cast<size_t>(n - 2)]; }
};

// The deck the first hour left as the defence tutorial saves it: the heroes of list positions 0 to
// 2 on slots 1 to 3 ("HeroInfo.dat" in list order, "index" the hero number less one), then the
// second moved to slot 4, slot 2 empty.
inline std::vector<int> tutorialDeck(const Played& first) {
    std::vector<int> deck = deckOf(first);
    const engine::Json heroes = first.file("HeroInfo.dat");
    for (size_t i = 0; i < 3 && i < heroes.size(); ++i)
        for (size_t e = 0; e < 4; ++e) deck[4 * i + e] = heroes[i].value("index", -3) + 1;
    for (size_t e = 0; e < 4; ++e) {
        deck[12 + e] = deck[4 + e];
        deck[4 + e] = -1;
    }
    return deck;
}

// The tutorial's deck with the third start's edits: the tower of row 99090001 on tile 041, the
// hero of place 1 on place 4 (and the hero standing there on place 1).
inline std::vector<int> editedDeck(const Played& first) {
    std::vector<int> deck = tutorialDeck(first);
    deck[40] = 99090001;
    for (int e = 0; e < 4; ++e) std::swap(deck[e], deck[12 + e]);
    return deck;
}

// One entry per start file, in order: start-2, start-3, ...
inline const std::vector<std::function<void(const LaterRoad&)>> kStartChecks = {
    // start-2: the guided steps: the deck sent with the second hero moved to slot 4, the end
    // recorded, and home with that hero on slot 4; then the plunder overlay.
    [](const LaterRoad& road) {
        const Played& r = road.start(2);
        EXPECT_EQ(r.lines("RestClinet.JsonAPI success").size(), 1u);
        EXPECT_EQ(deckOf(r), tutorialDeck(road.first));
        const std::vector<int> ids = tutorialsOf(r);
        for (int id : {210001, 210000}) EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
        // Home twice (after the tutorial and after the plunder), the moved hero on place 4.
        EXPECT_EQ(r.lines("for deck place 4").size(), 2u);
        EXPECT_EQ(r.lines("for deck place 2").size(), 0u);
        // The plunder overlay: shown once at home, ended by the search's call, its step listed.
        EXPECT_EQ(r.lines("plunder overlay: shown").size(), 1u);
        EXPECT_EQ(r.lines("plunder overlay: the plunder search ended").size(), 1u);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 36000), 1);
        EXPECT_TRUE(std::filesystem::exists(r.storage / "gallery/60-plunder-overlay.png"));
        // Then the plunder against the found defender, won, with nothing posted.
        EXPECT_EQ(r.lines("plunder search: the start against \"Grimhold\" is accepted").size(), 1u);
        EXPECT_EQ(r.lines("result screen: PillageVictory opens").size(), 1u);
        EXPECT_TRUE(r.lines("/result/").empty());
        for (const char* shot : {"gallery/62-plunder-fight.png", "gallery/63-plunder-victory.png"})
            EXPECT_TRUE(std::filesystem::exists(r.storage / shot)) << shot;
    },
    // start-3: the territory and gold-mine entries, the castle walk and the gold-mine screen's
    // walk, each step once; then the tower bought for 300 gold, the hero moved, the deck saved.
    [](const LaterRoad& road) {
        const Played& r = road.start(3);
        EXPECT_EQ(r.lines("territory entry: to \"TutorialTerritory2\" at step 20").size(), 1u);
        EXPECT_EQ(r.lines("gold-mine entry: to \"TutorialGoldMine2\" at step 20").size(), 1u);
        const std::vector<int> ids = tutorialsOf(r);
        for (int id : {220001, 220000, 230001, 230000}) EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
        EXPECT_EQ(r.lines("gold-mine tutorial: tutorial 230000 recorded").size(), 1u);
        for (const char* shot : {"gallery/58-territory-entry.png", "gallery/59-castle-walk.png", "gallery/61-goldmine-entry.png",
                                 "gallery/68-goldmine-tutorial-house.png", "gallery/69-goldmine-tutorial-popup.png",
                                 "gallery/73-goldmine-tutorial-cart.png"})
            EXPECT_TRUE(std::filesystem::exists(r.storage / shot)) << shot;
        EXPECT_EQ(deckOf(r), editedDeck(road.first));
        EXPECT_EQ(r.lines("user/defence/buyItem/ success!!").size(), 1u);
        EXPECT_EQ(goldOf(r), goldOf(road.first) - 300);
    },
    // start-4: the stored deck placed; the tower taken down and the deck saved without it.
    [](const LaterRoad& road) {
        const Played& r = road.start(4);
        EXPECT_EQ(r.lines("for deck place 4").size(), 1u);
        EXPECT_EQ(r.lines("tower of row 99090001 stands on tile 041").size(), 1u);
        std::vector<int> deck = editedDeck(road.first);
        deck[40] = -1;
        EXPECT_EQ(deckOf(r), deck);
        EXPECT_EQ(goldOf(r), goldOf(road.start(3)));
    },
    // start-5: no tower placed, the hero on place 4.
    [](const LaterRoad& road) {
        const Played& r = road.start(5);
        EXPECT_EQ(r.lines("for deck place 4").size(), 1u);
        EXPECT_EQ(r.lines("stands on tile").size(), 0u);
        EXPECT_EQ(deckOf(r), deckOf(road.start(4)));
    },
    // start-6: the Rock Golem at work on slot 1 of the first line, its model placed; the cart's
    // collect waits for a server rule, and nothing is stored.
    [](const LaterRoad& road) {
        const Played& r = road.start(6);
        const auto works = r.lines("gold mine: follower ");
        ASSERT_EQ(works.size(), 1u);
        EXPECT_NE(works[0].find("(99051009) works on line 1, slot 1"), std::string::npos) << works[0];
        EXPECT_EQ(r.lines("miner model 15011001 placed on Production Mine_AA_1, slot 1").size(), 1u);
        EXPECT_EQ(r.lines("the collect of line 1 waits for a server rule").size(), 1u);
        EXPECT_EQ(goldOf(r), goldOf(road.start(5)));
        EXPECT_EQ(deckOf(r), deckOf(road.start(5)));
    },
    // start-7: stage 111006 opens with its cut-scene, whose six rows play before the battle; the
    // first clear closes with the 3D cut-scene "D_88020013", whose four rows play before the
    // result; the stage's first clear is stored; home by the result screen.
    [](const LaterRoad& road) {
        const Played& r = road.start(7);
        EXPECT_EQ(r.lines("stage launch: stage 111006 started, 2 round(s)").size(), 1u);
        auto rowsOf = [&r](const std::string& scene) {
            std::vector<std::string> rows;
            for (const auto& line : r.lines("cutscene " + scene + " row ")) rows.push_back(line.substr(line.find("row ")));
            return rows;
        };
        EXPECT_EQ(rowsOf("D_88020024"), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3", "row 4", "row 5"}));
        EXPECT_EQ(rowsOf("D_88020013"), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3"}));
        // The closing scene hands back to the battle's end, which posts the clear.
        const std::vector<std::string> over = r.lines("battle end: cut-scene 88020013 over");
        const std::vector<std::string> cleared = r.lines("battle result: stage 111006 cleared 1 time(s)");
        ASSERT_EQ(over.size(), 1u);
        ASSERT_EQ(cleared.size(), 1u);
        EXPECT_LT(r.log.find(over[0]), r.log.find(cleared[0]));
        EXPECT_TRUE(std::filesystem::exists(r.storage / "gallery/53-party-leaves.png"));
        EXPECT_EQ(r.lines("content error"), std::vector<std::string>{});
    },
    // start-8: the castle of a new territory, its level-up button not ready, the level table
    // built once, the defence map and both ways home; the castle changes nothing stored.
    [](const LaterRoad& road) {
        const Played& r = road.start(8);
        const engine::Json before = userOf(road.start(7));
        const engine::Json after = userOf(r);
        for (const char* key : {"gold", "buildPoint", "fieldLevel", "castleGateLevel", "rampartLevel", "mineLevel", "territoryLevel",
                                "castleGateHp"})
            EXPECT_EQ(after.value(key, -1), before.value(key, -2)) << key;
        for (const char* shot : {"gallery/36-castle.png", "gallery/37-castle-levels.png", "posmap.png"})
            EXPECT_TRUE(std::filesystem::exists(r.storage / shot)) << shot;
    },
    // start-9: the raid started stage 111100 (its round and the siege round) as a raid; the server
    // pays its victory without a stage record, the client books no clear and the way home ends
    // the raid; the realm record is as start 8 left it.
    [](const LaterRoad& road) {
        const Played& r = road.start(9);
        EXPECT_EQ(r.lines("raid room: raid stage 111100 starts with 2 rounds").size(), 1u);
        EXPECT_EQ(r.lines("stage result: raid stage 111100 (no territory holds it); no clear is recorded").size(), 1u);
        EXPECT_TRUE(r.lines("battle result: stage").empty()) << "a raid raises no stage's clear count";
        EXPECT_GT(goldOf(r), goldOf(road.start(8)));
        for (const char* shot : {"gallery/72-raid-victory.png", "raid-home.png"})
            EXPECT_TRUE(std::filesystem::exists(r.storage / shot)) << shot;
    },
    // start-10: the four ranking requests fail (the demo has no service) and the chain still ends
    // on the profile page, unranked and with empty lists; the popup's picture.
    [](const LaterRoad& road) {
        const Played& r = road.start(10);
        EXPECT_EQ(r.lines("ranking: the request").size(), 4u);
        EXPECT_EQ(r.lines("ranking popup: own fame rank 0, own plunder rank 0, 0 fame and 0 plunder entries; page 1 shown").size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(r.storage / "gallery/40-ranking-popup.png"));
    },
};

inline void expectLaterStarts(const Played& firstRun, unsigned seed) {
    // The first hour's record as it left it: the starts rewrite the file in the same folder.
    Played first = firstRun;
    first.userRecord = engine::files::read(first.storage / "UserInfo.dat").value_or("");
    ASSERT_EQ(deckOf(first).size(), 96u);
    const std::vector<Played> starts = playLater(first.storage, seed);
    ASSERT_EQ(starts.size(), kStartChecks.size()) << "a start file without its checks, or checks without their file";
    for (size_t i = 0; i < starts.size(); ++i) {
        const Played& r = starts[i];
        const int n = static_cast<int>(i) + 2;
        ASSERT_TRUE(r.exitedNormally()) << "start " << n << "\n" << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
        EXPECT_EQ(r.errors(), std::vector<std::string>{}) << "start " << n;
        EXPECT_EQ(r.scenes(), scenesOfStart(n)) << "start " << n;
        EXPECT_EQ(r.records(), recordsOfStart(n)) << "start " << n;
        // The script's own quit ended the run, not the frame limit.
        EXPECT_EQ(r.lines("stopping after 30000 frames"), std::vector<std::string>{}) << "start " << i + 2;
    }
    const LaterRoad road{first, starts};
    for (size_t i = 0; i < kStartChecks.size(); ++i) {
        SCOPED_TRACE("start " + std::to_string(i + 2));
        kStartChecks[i](road);
    }
}

}  // namespace tests::replay

#pragma once
// The later starts played on the storage folder the first hour left (`playLater`), in order, each
// checked: it ends by its own quit with no error line, loads a returning player's scenes (home at
// once, the device record signs in) and
// records no tutorial; then each start's own checks (`kStartChecks`, one entry per start file).
//
// The starts so far, on the defence deck: the second builds a tower on tile 041 and moves the hero
// of place 1 to place 4; the third finds both stored and takes the tower down; the fourth finds
// the tile empty and the hero still on place 4. The fifth opens the gold mine, puts the Rock Golem
// to work on its first line and touches the cart.
#include "Replay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tests::replay {

// A returning player's start: straight home.
inline const std::vector<std::string> kLaterScenes = {"PrevLoadGameScene", "GameScene", "11010002"};
// The scenes a start opens from home and back, by start number; the others stay home.
inline std::vector<std::string> scenesOfStart(int n) {
    std::vector<std::string> scenes = kLaterScenes;
    if (n == 5) scenes.insert(scenes.end(), {"Gold", "11010002"});
    return scenes;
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

// What the first hour left, and each later start in order.
struct LaterRoad {
    const Played& first;
    const std::vector<Played>& starts;
    const Played& start(int n) const { return starts[static_cast<size_t>(n - 2)]; }
};

// The deck the first hour left with the second start's edits: the tower of row 99090001 on tile
// 041, the hero of place 1 on place 4 (and a hero standing there, if any, on place 1).
inline std::vector<int> editedDeck(const Played& first) {
    std::vector<int> deck = deckOf(first);
    deck[40] = 99090001;
    for (int e = 0; e < 4; ++e) std::swap(deck[e], deck[12 + e]);
    return deck;
}

// One entry per start file, in order: start-2, start-3, ...
inline const std::vector<std::function<void(const LaterRoad&)>> kStartChecks = {
    // start-2: the tower bought for 300 gold, the hero moved, the deck saved.
    [](const LaterRoad& road) {
        const Played& r = road.start(2);
        EXPECT_EQ(deckOf(r), editedDeck(road.first));
        EXPECT_EQ(r.lines("user/defence/buyItem/ success!!").size(), 1u);
        EXPECT_EQ(goldOf(r), goldOf(road.first) - 300);
    },
    // start-3: the stored deck placed; the tower taken down and the deck saved without it.
    [](const LaterRoad& road) {
        const Played& r = road.start(3);
        EXPECT_EQ(r.lines("for deck place 4").size(), 1u);
        EXPECT_EQ(r.lines("tower of row 99090001 stands on tile 041").size(), 1u);
        std::vector<int> deck = editedDeck(road.first);
        deck[40] = -1;
        EXPECT_EQ(deckOf(r), deck);
        EXPECT_EQ(goldOf(r), goldOf(road.start(2)));
    },
    // start-4: no tower placed, the hero on place 4.
    [](const LaterRoad& road) {
        const Played& r = road.start(4);
        EXPECT_EQ(r.lines("for deck place 4").size(), 1u);
        EXPECT_EQ(r.lines("stands on tile").size(), 0u);
        EXPECT_EQ(deckOf(r), deckOf(road.start(3)));
    },
    // start-5: the Rock Golem at work on slot 1 of the first line, its model placed; the cart's
    // collect waits for a server rule, and nothing is stored.
    [](const LaterRoad& road) {
        const Played& r = road.start(5);
        const auto works = r.lines("gold mine: follower ");
        ASSERT_EQ(works.size(), 1u);
        EXPECT_NE(works[0].find("(99051009) works on line 1, slot 1"), std::string::npos) << works[0];
        EXPECT_EQ(r.lines("miner model 15011001 placed on Production Mine_AA_1, slot 1").size(), 1u);
        EXPECT_EQ(r.lines("the collect of line 1 waits for a server rule").size(), 1u);
        EXPECT_EQ(goldOf(r), goldOf(road.start(4)));
        EXPECT_EQ(deckOf(r), deckOf(road.start(4)));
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
        ASSERT_TRUE(r.exitedNormally()) << "start " << i + 2 << "\n" << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
        EXPECT_EQ(r.errors(), std::vector<std::string>{}) << "start " << i + 2;
        EXPECT_EQ(r.scenes(), scenesOfStart(static_cast<int>(i) + 2)) << "start " << i + 2;
        EXPECT_EQ(r.lines(" recorded"), std::vector<std::string>{}) << "start " << i + 2;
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

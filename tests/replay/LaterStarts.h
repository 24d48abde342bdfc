#pragma once
// The later starts played on the storage folder the first hour left (`playLater`), in order, each
// checked: it ends by its own quit with no error line, loads a returning player's scenes first (home at
// once, the device record signs in) and
// records no tutorial; then each start's own checks (`kStartChecks`, one entry per start file).
//
// The starts so far, on the defence deck: the second builds a tower on tile 041 and moves the hero
// of place 1 to place 4; the third finds both stored and takes the tower down; the fourth finds
// the tile empty and the hero still on place 4. The fifth opens the defence log and starts a
// raid from the hub's raid button, played into its first round.
#include "Replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tests::replay {

// A returning player's start: straight home.
inline const std::vector<std::string> kLaterScenes = {"PrevLoadGameScene", "GameScene", "11010002"};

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
    // start-5: the raid started stage 111100 (its round and the siege round) as a raid.
    [](const LaterRoad& road) {
        const Played& r = road.start(5);
        EXPECT_EQ(r.scenes(), (std::vector<std::string>{"PrevLoadGameScene", "GameScene", "11010002", "RaidMap", "Raid Room",
                                                         "runViewScene", "Round1110011"}));
        EXPECT_EQ(r.lines("raid room: raid stage 111100 starts with 2 rounds").size(), 1u);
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
        const std::vector<std::string> scenes = r.scenes();
        EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + std::min(scenes.size(), kLaterScenes.size())),
                  kLaterScenes)
            << "start " << i + 2;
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

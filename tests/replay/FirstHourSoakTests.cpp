// The first-hour replay under twenty seeds: every run reaches home with no error line and no
// sanitizer report. The battles differ from seed to seed; the test prints the spread of each story
// stage's clear time (the stage list's "stageClearTime", in seconds) over the runs.
#include "Replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using tests::replay::Played;

namespace {

constexpr unsigned kSeeds = 20;

}  // namespace

TEST(FirstHourSoak, TwentySeedsAllReachHomeWithoutAnErrorOrASanitizerReport) {
    // A few runs at a time: each is a whole sanitized game.
    const unsigned atOnce = std::max(2u, std::min(5u, std::thread::hardware_concurrency() / 3));
    std::map<int, std::vector<int>> times;
    for (unsigned first = 1; first <= kSeeds; first += atOnce) {
        std::vector<tests::replay::Run> batch;
        for (unsigned seed = first; seed < first + atOnce && seed <= kSeeds; ++seed) batch.push_back({"soak-" + std::to_string(seed), seed});
        for (const Played& r : tests::replay::play(batch)) {
            SCOPED_TRACE(r.storage.string());
            ASSERT_TRUE(r.exitedNormally()) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
            EXPECT_EQ(r.errors(), std::vector<std::string>{});
            const auto scenes = r.scenes();
            ASSERT_FALSE(scenes.empty());
            EXPECT_EQ(scenes.back(), "11010002");
            EXPECT_EQ(r.lines("stopping after 120000 frames"), std::vector<std::string>{});
            for (const auto& stage : r.clearedStages()) times[stage.index].push_back(stage.seconds);
            if (!HasFailure()) fs::remove_all(r.storage);
        }
    }
    std::cout << "clear time in s over " << kSeeds << " seeds (min, median, max):\n";
    for (auto& [stage, list] : times) {
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list.size(), kSeeds) << stage;
        std::cout << "  stage " << stage << ": " << list.front() << ", " << list[list.size() / 2] << ", " << list.back() << "\n";
    }
}

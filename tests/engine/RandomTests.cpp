/*
 * Pins exact random numbers and checks the properties that callers rely on: independent streams,
 * even integer ranges and bounds that hold. Random keeps one run seed and a set of named streams
 * shared by the whole program, so tests that use them reseed before drawing. The RandomStream
 * tests build their own stream from a fixed seed or call its static functions, which makes every
 * run repeat the same draws.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

using namespace engine;

TEST(RandomStream, SplitmixGivesItsPublishedSequence) {
    // The first words of splitmix64 started from 0, as published with the algorithm.
    uint64_t x = 0;
    // Each call advances x, passed by reference, so the three calls give successive words and must
    // keep this order.
    EXPECT_EQ(RandomStream::splitmix64(x), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(RandomStream::splitmix64(x), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(RandomStream::splitmix64(x), 0x06C45D188009454Full);
}

// Saves, replays and battles depend on these exact numbers; if they change on purpose, every
// pinned replay hash changes with them.
TEST(Random, FirstValuesForSeedSevenArePinned) {
    Random::seed(7);
    RandomStream& battle = Random::stream("battle");
    EXPECT_EQ(battle.bits(), 0xB33955B2679CB95Cull);
    EXPECT_EQ(battle.bits(), 0x6CA14847561AD2A1ull);
    std::vector<float> values;
    for (int i = 0; i < 3; ++i) values.push_back(battle.value());
    EXPECT_EQ(values, (std::vector<float>{0.89721024f, 0.749242485f, 0.167358235f}));
    std::vector<int> ints;
    for (int i = 0; i < 4; ++i) ints.push_back(battle.range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{98, 34, 21, 79}));
    std::vector<float> floats;
    for (int i = 0; i < 2; ++i) floats.push_back(battle.range(-1.0f, 1.0f));
    EXPECT_EQ(floats, (std::vector<float>{0.0207566023f, 0.752725959f}));
    EXPECT_EQ(Random::value(), 0.300301403f);  // the default stream
    // 2 raw words, 3 values, 4 integers and 2 floats make 11 draws, one word each here; the draw
    // from the default stream is not counted.
    EXPECT_EQ(battle.drawn(), 11u);
}

TEST(Random, OneStreamsDrawsNeverShiftAnothers) {
    Random::seed(7);
    RandomStream& battle = Random::stream("battle");
    std::vector<uint64_t> alone;
    for (int i = 0; i < 8; ++i) alone.push_back(battle.bits());

    // Seeding again rewinds the stream, and the reference taken earlier stays usable.
    Random::seed(7);
    std::vector<uint64_t> mixed;
    for (int i = 0; i < 8; ++i) {
        Random::stream("tween").range(-1.0f, 1.0f);
        Random::value();
        // Creating a stream halfway must not disturb the others either, so this one first appears
        // in the fifth round.
        if (i == 4) Random::stream("made-midway").bits();
        mixed.push_back(battle.bits());
    }
    EXPECT_EQ(mixed, alone);
}

TEST(Random, StreamsFollowTheSeedAndDifferByName) {
    struct Case {
        uint64_t seed;
        const char* name;
    };
    const std::vector<Case> cases{{7, "battle"}, {8, "battle"}, {7, "battlf"}, {7, "default"}, {0, ""}, {7, ""}};
    std::map<uint64_t, std::string> firstWords;
    for (const auto& c : cases) {
        // A reference taken under another seed follows the reseeding.
        RandomStream& s = Random::stream(c.name);
        Random::seed(c.seed);
        EXPECT_EQ(s.drawn(), 0u);
        uint64_t first = s.bits();
        // A named stream is an ordinary one started from a seed mixed from the run seed and the
        // name.
        EXPECT_EQ(first, RandomStream(Random::streamSeed(c.seed, c.name)).bits()) << c.name;
        // Moves on by one more word, so the reseeding below has something to rewind.
        s.bits();
        Random::seed(c.seed);
        EXPECT_EQ(s.bits(), first) << c.seed << " " << c.name;
        std::string label = std::to_string(c.seed) + "/" + c.name;
        // emplace refuses a first word that is already present, so two cases starting alike fail,
        // and the message names both.
        auto [it, fresh] = firstWords.emplace(first, label);
        EXPECT_TRUE(fresh) << label << " starts like " << it->second;
    }
    EXPECT_EQ(Random::runSeed(), 7u);
}

TEST(RandomStream, IntegerRangesStayInsideAndAreEven) {
    struct Case {
        int a, b;
    };
    RandomStream s(7);
    // The upper bound is excluded: {3, 7} gives 3 to 6, a span of 4 and 8000 draws. The ranges at
    // the limits of int are narrow, so computing the span cannot overflow.
    for (const auto& c : std::vector<Case>{{3, 7}, {0, 1}, {-5, 5}, {0, 62}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}}) {
        const int span = c.b - c.a;
        const int perValue = 2000;
        std::map<int, int> counts;
        for (int i = 0; i < span * perValue; ++i) {
            int v = s.range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            ++counts[v];
        }
        EXPECT_EQ(counts.size(), static_cast<size_t>(span)) << c.a << ".." << c.b;
        for (auto [v, n] : counts) {
            // With 2000 expected draws per value the limits are 1700 and 2300, more than six
            // standard deviations (about 45 each) away.
            EXPECT_GT(n, perValue * 85 / 100) << v << " in " << c.a << ".." << c.b;
            EXPECT_LT(n, perValue * 115 / 100) << v << " in " << c.a << ".." << c.b;
        }
    }
    // The widest range, and empty ones.
    for (int i = 0; i < 1000; ++i) {
        int v = s.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    // An empty or reversed range returns its first bound without using up a word, so later draws
    // do not shift.
    uint64_t before = s.drawn();
    EXPECT_EQ(s.range(5, 5), 5);
    EXPECT_EQ(s.range(5, 2), 5);
    EXPECT_EQ(s.drawn(), before);
}

TEST(RandomStream, UnitValueHasBothEndsAndFloatRangesStayInside) {
    EXPECT_EQ(RandomStream::unitFromBits(0), 0.0f);
    EXPECT_EQ(RandomStream::unitFromBits(~0ull), 1.0f);
    EXPECT_EQ(RandomStream::unitFromBits((1ull << 40) - 1), 0.0f);  // only the top 24 bits count
    // The top 24 bits of this word are 2^23 = 8388608. Dividing by 2^24 - 1 and not 2^24 is what
    // lets all ones give exactly 1.
    EXPECT_EQ(RandomStream::unitFromBits(1ull << 63), static_cast<float>(8388608.0 / 16777215.0));

    struct Case {
        float a, b;
    };
    RandomStream s(7);
    // The width of the third range is too large for a float, so a plain b - a would give infinity;
    // hence the isfinite check.
    for (const auto& c : std::vector<Case>{{-1, 1}, {0, 1e-30f}, {-FLT_MAX, FLT_MAX}, {1e6f, 1e6f + 0.125f}}) {
        // Both start at the opposite bound, so the first draw already replaces them or equals
        // them.
        float lo = c.b, hi = c.a;
        for (int i = 0; i < 4000; ++i) {
            float v = s.range(c.a, c.b);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, c.a);
            ASSERT_LE(v, c.b);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The draws reach both outer tenths of the range (in the last case, whose range holds
        // only three floats, both ends themselves).
        double tenth = (static_cast<double>(c.b) - c.a) / 10;
        EXPECT_LT(lo, c.a + tenth) << c.a << ".." << c.b;
        EXPECT_GT(hi, c.b - tenth) << c.a << ".." << c.b;
    }
    EXPECT_EQ(s.range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(s.range(3.0f, 1.0f), 3.0f);
}

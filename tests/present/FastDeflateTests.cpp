#include "../../engine/src/draw/FastDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using engine::draw::FastDeflate;

namespace {

std::vector<uint8_t> run(size_t n, uint8_t v) { return std::vector<uint8_t>(n, v); }

std::vector<uint8_t> noise(size_t n, uint32_t seed) {
    std::vector<uint8_t> out(n);
    for (auto& b : out) {
        seed = seed * 1664525u + 1013904223u;
        b = uint8_t(seed >> 24);
    }
    return out;
}

std::vector<uint8_t> join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

// Every stream inflates (zlib checks its codes, lengths and checksum) to exactly its input: runs
// just below, at and past the shortest and longest match, literals only (several blocks), long
// runs (several blocks of matches), and picture-like rows of runs and small values.
TEST(FastDeflate, StreamsInflateToTheirInput) {
    std::vector<uint8_t> rows;
    for (int y = 0; y < 300; ++y) {
        rows.push_back(uint8_t(y % 5));
        for (int x = 0; x < 600; ++x) rows.push_back(uint8_t(x % 97 < 80 ? 0 : (x * 7 + y) % 11));
    }
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"one byte", {42}},
        {"runs of 2, 3 and 4", join({run(2, 1), run(3, 2), run(4, 3), {9}})},
        {"runs around the longest match", join({run(258, 0), {1}, run(259, 0), {2}, run(260, 5), run(517, 7)})},
        {"noise", noise(200000, 3)},
        {"one long run", run(20000000, 0)},
        {"noise between runs", join({noise(70000, 4), run(100000, 255), noise(70000, 5), run(3, 1)})},
        {"picture-like rows", rows},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> packed;
        FastDeflate::compress(c.data.data(), c.data.size(), packed);
        std::vector<uint8_t> back(c.data.size() + 1);
        uLongf size = back.size();
        ASSERT_EQ(uncompress(back.data(), &size, packed.data(), packed.size()), Z_OK) << c.what;
        back.resize(size);
        EXPECT_TRUE(back == c.data) << c.what;
    }
}

// Runs become matches: a long run packs into a small fraction of itself, and the same input
// always gives the same stream.
TEST(FastDeflate, RunsPackSmallAndStreamsRepeat) {
    const auto data = join({run(1000000, 0), noise(1000, 8), run(1000000, 3)});
    std::vector<uint8_t> a, b;
    FastDeflate::compress(data.data(), data.size(), a);
    FastDeflate::compress(data.data(), data.size(), b);
    EXPECT_LT(a.size(), 20000u);
    EXPECT_EQ(a, b);
}

// A stream made piece by piece inflates to the whole input however it is cut, runs going on
// from one piece into the next included (pieces of one byte, shorter and longer than a match).
TEST(FastDeflate, StreamsMadePieceByPieceInflateToTheWhole) {
    const auto data = join({run(1000, 0), {1, 1}, run(600, 4), noise(5000, 6), run(259, 4), {9}, run(70000, 2),
                            noise(140000, 7), run(3, 8)});
    for (const size_t piece : {size_t(1), size_t(2), size_t(3), size_t(257), size_t(4545), size_t(100000)}) {
        std::vector<uint8_t> packed;
        FastDeflate stream(packed);
        for (size_t at = 0; at < data.size(); at += piece) stream.add(data.data() + at, std::min(piece, data.size() - at));
        stream.finish();
        std::vector<uint8_t> back(data.size() + 1);
        uLongf size = back.size();
        ASSERT_EQ(uncompress(back.data(), &size, packed.data(), packed.size()), Z_OK) << piece;
        back.resize(size);
        EXPECT_TRUE(back == data) << piece;
    }
}

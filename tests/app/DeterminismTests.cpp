// Headless runs are deterministic: the same content, seed and date give the same save files and
// the same log, byte for byte. The demo run's output is also pinned by a hash, so a change that
// alters what the game writes is seen and the hash is updated on purpose.
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The FNV-1a 64 hash of the demo run's normalised save files and log. When the output changes
// on purpose, the failing test prints the new value to put here.
constexpr uint64_t kPinnedDemoOutputHash = 0x1F8F8CE43CA95157ull;

constexpr const char* kDate = "2026-05-01T10:00:00";
constexpr int kFrames = 600;  // ten seconds of game time: start-up runs to its end
// The device language is fixed too, so that the machine's LANG does not change the texts shown.

uint64_t fnv1a64(const std::string& bytes) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

std::string hex(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llXull", static_cast<unsigned long long>(v));
    return buf;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// What legitimately differs between two runs, or between two checkouts, is left out:
// - the storage folder and the content root, which are paths on this machine;
// - the source file and line that start every log line ("Runner.cpp:108 "), so that an
//   unrelated edit of a source file does not change the hash.
// Wall-clock figures would differ too, but the log holds none: headless, every elapsed time it
// reports comes from the engine's virtual clock. A line that logs a measured time must be
// normalised here.
std::string normalise(std::string text, const fs::path& storage, const fs::path& content) {
    replaceAll(text, storage.string(), "<storage>");
    replaceAll(text, content.string(), "<content>");
    static const std::regex sourcePrefix(R"(^[A-Za-z0-9_.\-]+\.(cpp|h):[0-9]+ )", std::regex::multiline);
    return std::regex_replace(text, sourcePrefix, "");
}

struct DemoRun {
    int status = -1;
    std::string console;
    std::vector<std::string> files;  // relative paths, sorted
    std::string output;              // every file, normalised, under its relative path
};

DemoRun runDemo(uint64_t seed, const std::string& tag) {
    fs::path storage = fs::temp_directory_path() / ("morvane-det-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(storage);
    fs::path content = fs::path(MORVANE_SOURCE_DIR) / "content";
    std::string cmd = std::string(MORVANE_BIN) + " --content " + content.string() + " --storage " +
                      storage.string() + " --seed " + std::to_string(seed) + " --date " + kDate + " --language 23 --frames " +
                      std::to_string(kFrames) + " 2>&1";
    DemoRun r;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.console.append(buf, n);
        int st = ::pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(storage, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) r.files.push_back(fs::relative(it->path(), storage).generic_string());
    std::sort(r.files.begin(), r.files.end());
    for (const auto& f : r.files) {
        auto bytes = engine::files::read(storage / f);
        r.output += "== " + f + "\n" + normalise(bytes.value_or("<unreadable>"), storage, content) + "\n";
    }
    fs::remove_all(storage);
    return r;
}

std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        bool ga = static_cast<bool>(std::getline(sa, la)), gb = static_cast<bool>(std::getline(sb, lb));
        if (!ga && !gb) return "none";
        if (la != lb || ga != gb) return "line " + std::to_string(line) + ":\n  " + la + "\n  " + lb;
    }
}

std::string randomStreamsLine(const std::string& output) {
    std::smatch m;
    static const std::regex line(R"(\[info\] random streams: (.*))");
    return std::regex_search(output, m, line) ? m[1].str() : "";
}

}  // namespace

TEST(Determinism, SameSeedAndDateGiveTheSameSaveFilesAndLog) {
    DemoRun a = runDemo(7, "a");
    DemoRun b = runDemo(7, "b");
    ASSERT_EQ(a.status, 0) << a.console;
    ASSERT_EQ(b.status, 0) << b.console;
    // The run reached its end and wrote its log and settings.
    EXPECT_NE(std::find(a.files.begin(), a.files.end(), "morvane.log"), a.files.end()) << a.output;
    EXPECT_NE(std::find(a.files.begin(), a.files.end(), "settings.json"), a.files.end()) << a.output;
    EXPECT_NE(a.output.find("morvane stopping after 600 frames"), std::string::npos) << a.output;
    EXPECT_EQ(a.files, b.files);
    EXPECT_TRUE(a.output == b.output) << "two runs with the same seed and date differ at "
                                      << firstDifference(a.output, b.output);

    uint64_t hash = fnv1a64(a.output);
    EXPECT_EQ(hash, kPinnedDemoOutputHash)
        << "The demo run's save files or log changed. If the change is intended, set kPinnedDemoOutputHash in "
           "tests/app/DeterminismTests.cpp to "
        << hex(hash) << ". The normalised output now reads:\n"
        << a.output;
}

TEST(Determinism, AnotherSeedGivesOtherRandomStreams) {
    DemoRun seven = runDemo(7, "seven");
    DemoRun eight = runDemo(8, "eight");
    ASSERT_EQ(seven.status, 0) << seven.console;
    ASSERT_EQ(eight.status, 0) << eight.console;
    std::string s7 = randomStreamsLine(seven.output), s8 = randomStreamsLine(eight.output);
    ASSERT_EQ(s7.rfind("seed 7; ", 0), 0u) << seven.output;
    ASSERT_EQ(s8.rfind("seed 8; ", 0), 0u) << eight.output;
    // Past the seed itself, the streams' own state differs.
    EXPECT_NE(s7.substr(8), s8.substr(8));
}

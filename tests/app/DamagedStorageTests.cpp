// Damaged storage through the binary: each of the save files with records and the settings file,
// in turn truncated, emptied, garbled, given a wrong type in one field, replaced by a folder or by
// something no one can read (a named pipe: even root cannot read one without a writer, and opening
// it waits for ever). The start goes on to the login every time: a damaged file is kept aside
// with one line naming it, an emptied one is read as missing with a line saying so.
#include "BinaryRun.h"
#include "StoredLogin.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first number in the document, depth first, becomes a text: one field of the wrong type.
bool retypeFirstNumber(engine::Json& j) {
    if (j.is_number()) {
        j = "wrong";
        return true;
    }
    if (j.is_structured())
        for (auto& v : j)
            if (retypeFirstNumber(v)) return true;
    return false;
}

struct Damage {
    const char* name;
    // Damages the file; the file's text as it was stored is given.
    std::function<void(const fs::path& file, const std::string& text)> apply;
    bool keptAside;       // else read as missing in place
    const char* logLine;  // what the file's one line says
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"truncated",
         [](const fs::path& f, const std::string& t) { ASSERT_TRUE(engine::files::writeAtomic(f, t.substr(0, t.size() / 2))); },
         true, "corrupt"},
        {"emptied", [](const fs::path& f, const std::string&) { ASSERT_TRUE(engine::files::writeAtomic(f, "")); }, false,
         "is empty"},
        {"garbled",
         [](const fs::path& f, const std::string& t) {
             std::string g = t;
             for (size_t i = 0; i < g.size(); i += 3) g[i] = static_cast<char>(g[i] ^ 0x5a);
             ASSERT_TRUE(engine::files::writeAtomic(f, g));
         },
         true, "corrupt"},
        {"wrong type in one field",
         [](const fs::path& f, const std::string& t) {
             auto j = engine::parseJson(t.substr(0, t.find('\n')));
             ASSERT_TRUE(j) << f;
             // A list without records (a new account's followers) gets one entry of the wrong type.
             if (j->is_array() && j->empty()) j->push_back("wrong");
             else ASSERT_TRUE(retypeFirstNumber(*j)) << f << " holds no number: " << t;
             ASSERT_TRUE(engine::files::writeAtomic(f, j->dump() + "\n"));
         },
         true, "corrupt"},
        {"a folder",
         [](const fs::path& f, const std::string&) {
             fs::remove(f);
             fs::create_directories(f / "inside");
         },
         true, "a folder"},
        {"unreadable (a named pipe)",
         [](const fs::path& f, const std::string&) {
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         },
         true, "a named pipe"},
    };
    return all;
}

struct DamagedStorage : ::testing::Test {
    fs::path base = fs::temp_directory_path() / ("morvane-damaged-" + std::to_string(::getpid()));
    fs::path storage = base.string() + "-case";
    DamagedStorage() {
        fs::remove_all(base);
        fs::remove_all(storage);
    }
    ~DamagedStorage() override {
        fs::remove_all(base);
        fs::remove_all(storage);
    }
    std::string log() const { return engine::files::read(storage / "morvane.log").value_or(""); }
    // A returning player's storage with every save file written: the account (no tutorial played
    // yet, so the game load hands over to the login scene's prologue), its stored login, and one
    // start through the game load, which writes the realms and the tributes.
    void storeAccount() {
        tests::storeNewAccount(base, {});
        ASSERT_NE(tests::runMorvane(base, "--until-scene LoginScene --frames 2000").find("status 0"), std::string::npos);
    }
};

size_t linesWith(const std::string& text, const std::string& a, const std::string& b) {
    size_t n = 0;
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        n += line.find(a) != std::string::npos && line.find(b) != std::string::npos;
    }
    return n;
}

}  // namespace

TEST_F(DamagedStorage, EveryDamagedFileIsKeptAsideOrReadAsMissingAndTheStartGoesOnToTheLogin) {
    storeAccount();
    const char* const files[] = {"UserInfo.dat",  "HeroInfo.dat",  "ItemInfo.dat",   "FollowerInfo.dat",
                                 "MorvaneInfo.dat", "TributeInfo.dat", "settings.json"};
    struct Run {
        const char* file;
        const Damage* damage;
        fs::path storage;
        std::string out;
    };
    std::vector<Run> runs;
    for (const char* name : files)
        for (const Damage& d : damages()) {
            Run r{name, &d, storage / (std::string(name) + "-" + std::to_string(runs.size())), ""};
            fs::create_directories(storage);
            fs::copy(base, r.storage, fs::copy_options::recursive);
            const auto text = engine::files::read(r.storage / name);
            ASSERT_TRUE(text) << name << " was not written";
            d.apply(r.storage / name, *text);
            runs.push_back(std::move(r));
        }
    // The runs are independent: a few at a time.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 6; ++w)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < runs.size();)
                runs[i].out = tests::runMorvane(runs[i].storage, "--until-scene LoginScene --frames 2000");
        });
    for (auto& w : workers) w.join();
    for (const Run& r : runs) {
        SCOPED_TRACE(std::string(r.file) + " " + r.damage->name);
        const std::string logged = engine::files::read(r.storage / "morvane.log").value_or("");
        EXPECT_NE(r.out.find("status 0"), std::string::npos) << r.out;
        EXPECT_EQ(linesWith(logged, r.file, r.damage->logLine), 1u) << logged;
        const fs::path file = r.storage / r.file;
        fs::path aside = file;
        aside += ".corrupt-1";
        EXPECT_EQ(fs::exists(fs::symlink_status(aside)), r.damage->keptAside);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "a new file takes its place";
        EXPECT_EQ(logged.find("game load failed"), std::string::npos) << logged;
        // The save files are the server's: the stored login still signs in and the game load runs
        // to its hand-over. A damaged settings file loses the stored login: the login panel.
        const bool settings = std::string(r.file) == "settings.json";
        EXPECT_EQ(logged.find("LoginSuccess") != std::string::npos, !settings) << logged;
        if (!settings) {
            EXPECT_NE(logged.find("BlackScreenLoad 168 LoginScene"), std::string::npos) << logged;
        }
    }
}

#pragma once
// Plays the first-hour replay (content/replays/first-hour.input) through the game binary on an
// empty storage folder, several runs at once, and reads back what each run left: its log, its
// save files and its pictures.
#include "app/BinaryRun.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"

#include <unistd.h>

#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tests::replay {

namespace fs = std::filesystem;

inline const char* const kDate = "2026-01-01T00:00:00";
// The replay's own language; its taps wait for what they tap, so it plays in the others too.
inline const char* const kLanguage = "10";
inline const char* const kKorean = "23";

inline fs::path script() { return fs::path(MORVANE_SOURCE_DIR) / "content/replays/first-hour.input"; }

struct Played {
    fs::path storage;
    std::string out;  // what the binary printed, ending with "status N"
    std::string log;
    // "UserInfo.dat" as it stood when the run ended, where kept (a later start rewrites the file).
    std::string userRecord;

    bool exitedNormally() const { return out.size() >= 9 && out.compare(out.size() - 9, 9, "\nstatus 0") == 0; }
    engine::Json file(const char* name) const {
        auto parsed = engine::parseJson(engine::files::read(storage / name).value_or(""));
        return parsed ? *parsed : engine::Json();
    }
    // Every line of the log holding `what`, in order.
    std::vector<std::string> lines(const std::string& what) const {
        std::vector<std::string> found;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.find(what) != std::string::npos) found.push_back(line);
        return found;
    }
    // "tutorial N" and "step N" of the log's record lines, in order.
    std::vector<std::string> records() const {
        static const std::regex record(R"(\b(tutorial|step) (\d+) recorded)");
        std::vector<std::string> found;
        std::smatch m;
        for (const auto& line : lines(" recorded"))
            if (std::regex_search(line, m, record)) found.push_back(m[1].str() + " " + m[2].str());
        return found;
    }
    // The cleared stages of the first territory in "MorvaneInfo.dat", in the list's order.
    struct Stage {
        int index, stars, clears, seconds;
    };
    std::vector<Stage> clearedStages() const {
        std::vector<Stage> cleared;
        const engine::Json realms = file("MorvaneInfo.dat");
        if (!realms.is_array() || realms.empty()) return cleared;
        for (const auto& stage : realms[0]["dominionList"][0]["morvaneStageList"])
            if (stage.value("stageClearCount", 0) > 0)
                cleared.push_back({stage.value("stageIndex", 0), stage.value("stageStar", 0), stage.value("stageClearCount", 0),
                                   stage.value("stageClearTime", 0)});
        return cleared;
    }
    // The names of the scenes loaded, in order.
    std::vector<std::string> scenes() const {
        std::vector<std::string> names;
        for (const auto& line : lines("] scene '")) {
            const size_t from = line.find("scene '") + 7;
            names.push_back(line.substr(from, line.find('\'', from) - from));
        }
        return names;
    }
    // Error lines of the log and sanitizer reports of the output.
    std::vector<std::string> errors() const {
        std::vector<std::string> found = lines("[error]");
        for (const auto& line : lines("[critical]")) found.push_back(line);
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
            if (out.find(report) != std::string::npos) found.push_back(std::string("sanitizer report: ") + report);
        return found;
    }
};

// A storage folder of its own for each run of this test process.
inline fs::path storageFor(const std::string& name) {
    return fs::temp_directory_path() / ("morvane-replay-" + std::to_string(::getpid()) + "-" + name);
}

// One run of the replay: the name of its storage folder, its seed and the device language.
struct Run {
    std::string name;
    unsigned seed;
    const char* language = kLanguage;
};

// Plays the replay once for each run, all at once, each on its own empty storage folder.
inline std::vector<Played> play(const std::vector<Run>& named, int framesLimit = 120000) {
    std::vector<std::future<Played>> runs;
    for (const Run& run : named) {
        const fs::path storage = storageFor(run.name);
        fs::remove_all(storage);
        fs::create_directories(storage);
        runs.push_back(std::async(std::launch::async, [storage, run, framesLimit] {
            Played r;
            r.storage = storage;
            r.out = tests::runMorvane(storage, "--input " + script().string() + " --seed " + std::to_string(run.seed) + " --date " +
                                                   kDate + " --language " + run.language + " --frames " + std::to_string(framesLimit));
            r.log = engine::files::read(storage / "morvane.log").value_or("");
            return r;
        }));
    }
    std::vector<Played> done;
    for (auto& f : runs) done.push_back(f.get());
    return done;
}

// The log with what differs between storage folders and between machines left out: the storage
// path, and the elapsed milliseconds of the table store's lines.
inline std::string comparableLog(const Played& r) {
    std::string text;
    std::istringstream in(r.log);
    const std::string storage = r.storage.string();
    for (std::string line; std::getline(in, line);) {
        for (size_t at = line.find(storage); at != std::string::npos; at = line.find(storage, at))
            line.replace(at, storage.size(), "<storage>");
        if (line.rfind("AutoXmlParser.cpp", 0) == 0)
            if (const size_t end = line.find(" end : "); end != std::string::npos) line.erase(end + 6);
        text += line + "\n";
    }
    return text;
}

// Every file the run left in its storage folder but the log, by relative path, with its bytes.
inline std::map<std::string, std::string> storedFiles(const Played& r) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(r.storage))
        if (entry.is_regular_file() && entry.path().filename() != "morvane.log")
            files[fs::relative(entry.path(), r.storage).string()] = engine::files::read(entry.path()).value_or("");
    return files;
}

// The later starts: "content/replays/later/start-N.input" for N = 2, 3, ... while the file exists,
// each a run of the binary, in order, on the storage folder an earlier run left (the save files,
// the settings and the device record carry over). Each start logs to "start-N.log" there.
inline std::vector<fs::path> laterStarts() {
    std::vector<fs::path> found;
    const fs::path folder = fs::path(MORVANE_SOURCE_DIR) / "content/replays/later";
    for (int n = 2; fs::exists(folder / ("start-" + std::to_string(n) + ".input")); ++n)
        found.push_back(folder / ("start-" + std::to_string(n) + ".input"));
    return found;
}

inline std::vector<Played> playLater(const fs::path& storage, unsigned seed, int framesLimit = 30000) {
    std::vector<Played> starts;
    for (const fs::path& input : laterStarts()) {
        Played r;
        r.storage = storage;
        const fs::path log = storage / (input.stem().string() + ".log");
        r.out = tests::runMorvane(storage, "--input " + input.string() + " --seed " + std::to_string(seed) + " --date " + kDate +
                                               " --language " + kLanguage + " --frames " + std::to_string(framesLimit) +
                                               " --log " + log.string());
        r.log = engine::files::read(log).value_or("");
        r.userRecord = engine::files::read(storage / "UserInfo.dat").value_or("");
        starts.push_back(std::move(r));
    }
    return starts;
}

}  // namespace tests::replay

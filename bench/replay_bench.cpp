// The whole main road, a new player's first hour, played headless by the game binary itself (the
// release `morvane` of the same build) from an empty storage folder, with its screenshots: the
// time it takes, the game time it plays, the frames, and the binary's peak resident memory.
//
// BM_FirstHour: one run of the replay script (`content/replays/first-hour.input`, or the file
// the MORVANE_REPLAY environment variable names), waited for with wait4, which gives the child's
// CPU time and peak resident set. Its time is the run's wall clock; the counters: wall_s and
// cpu_s (the child's user plus system time), game_s and frames (from the run's last log line,
// "morvane stopping after N frames (X s of game time)"), game_s_per_wall_s, fps and peak_MB.
// BM_StartUp (its baseline): the same binary from an empty storage folder to the login scene
// (pre-loader, logo, table reading, login check, game load and hand-over).
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeed = "12345";
constexpr const char* kDate = "2026-01-01T00:00:00";  // the replay tests' seed, date and language
constexpr const char* kLanguage = "10";
constexpr const char* kFrameLimit = "400000";  // far beyond the replay: a stuck run ends and fails

struct ChildRun {
    bool ok = false;
    std::string error;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    long long frames = 0;
    double gameSeconds = 0;
    int errorLines = 0;
    std::string firstError;
};

std::string replayScript() {
    if (const char* s = std::getenv("MORVANE_REPLAY"); s && *s) return s;
    return std::string(MORVANE_SOURCE_DIR) + "/content/replays/first-hour.input";
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string lastLines(const std::string& text, size_t n) {
    size_t at = text.size();
    for (size_t i = 0; i <= n && at != std::string::npos && at > 0; ++i) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

std::string lineAround(const std::string& text, size_t at) {
    const size_t start = text.rfind('\n', at);
    const size_t begin = start == std::string::npos ? 0 : start + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// Runs the binary with these arguments on a fresh, empty storage folder, its console output
// into a file beside it, and reads the figures of the run.
ChildRun runGame(const std::vector<std::string>& extra) {
    ChildRun r;
    const fs::path storage = fs::temp_directory_path() / ("morvane-replay-bench-" + std::to_string(::getpid()));
    const fs::path console = storage.string() + ".console";
    fs::remove_all(storage);
    std::vector<std::string> args{MORVANE_BIN, "--storage", storage.string(), "--seed", kSeed, "--date", kDate,
                                  "--language", kLanguage, "--frames", kFrameLimit};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        r.error = "cannot start " + args[0];
        return r;
    }
    int status = 0;
    rusage usage{};
    const pid_t waited = ::wait4(pid, &status, 0, &usage);
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                   usage.ru_stime.tv_usec / 1e6;
    r.peakMegabytes = usage.ru_maxrss / 1024.0;  // ru_maxrss is in kilobytes

    const std::string log = readAll(storage / "morvane.log");
    static const std::regex stopping(R"(morvane stopping after (\d+) frames \(([0-9.]+) s of game time\))");
    const size_t last = log.rfind("morvane stopping after");
    const std::string lastLine = last == std::string::npos ? "" : lineAround(log, last);
    std::smatch m;
    const bool stopped = std::regex_search(lastLine, m, stopping);
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !stopped) {
        r.error = "the run failed (status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                  "); its last lines:\n" + lastLines(log.empty() ? readAll(console) : log, 20);
    } else {
        // Not the benchmark's to judge (the road's test is), but shown: a road that goes wrong
        // may play another game than the one measured.
        for (size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1))
            if (r.errorLines++ == 0) r.firstError = lineAround(log, at);
        r.frames = std::stoll(m[1].str());
        r.gameSeconds = std::stod(m[2].str());
        r.ok = true;
    }
    fs::remove_all(storage);
    fs::remove(console);
    return r;
}

void measure(benchmark::State& state, const std::vector<std::string>& extra) {
    double wall = 0, cpu = 0, game = 0, peak = 0;
    long long frames = 0;
    int errors = 0;
    for (auto _ : state) {
        ChildRun r = runGame(extra);
        if (!r.ok) {
            std::fprintf(stderr, "replay_bench: %s\n", r.error.c_str());
            state.SkipWithError("the game run failed (above)");
            return;
        }
        if (r.errorLines > 0 && errors == 0)
            std::fprintf(stderr, "replay_bench: the run logged %d error line(s), the first: %s\n", r.errorLines,
                         r.firstError.c_str());
        errors = std::max(errors, r.errorLines);
        state.SetIterationTime(r.wallSeconds);
        wall += r.wallSeconds;
        cpu += r.cpuSeconds;
        game += r.gameSeconds;
        frames += r.frames;
        peak = std::max(peak, r.peakMegabytes);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["wall_s"] = wall / n;
    state.counters["cpu_s"] = cpu / n;
    state.counters["game_s"] = game / n;
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["game_s_per_wall_s"] = game / wall;
    state.counters["fps"] = static_cast<double>(frames) / wall;
    state.counters["peak_MB"] = peak;
    state.counters["error_lines"] = errors;
}

void BM_FirstHour(benchmark::State& state) {
    const std::string script = replayScript();
    if (!fs::is_regular_file(script)) {
        state.SkipWithError(("no replay script at " + script + " (MORVANE_REPLAY names another)").c_str());
        return;
    }
    measure(state, {"--input", script});
}
BENCHMARK(BM_FirstHour)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void BM_StartUp(benchmark::State& state) { measure(state, {"--until-scene", "LoginScene"}); }
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

void registerNothing() {}

}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(argc, argv, {{"BM_FirstHour/iterations:1/manual_time", "BM_StartUp/manual_time"}},
                                         registerNothing);
}

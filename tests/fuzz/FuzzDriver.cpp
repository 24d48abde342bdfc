// The fuzz targets' own main where libFuzzer is not available (any compiler, under the
// sanitizers). It takes the libFuzzer options the fuzz script uses:
//
//   fuzz_X FILE...                       runs each input once
//   fuzz_X [options] DIR...              runs every input of the folders, then mutates them
//     -max_total_time=S   stop mutating after S seconds (0: run the folders only)
//     -runs=N             stop after N mutated inputs
//     -seed=N             the mutation sequence (default 1)
//     -artifact_prefix=P  a crashing input is saved as P + "crash-" + its hash
//     -dict=FILE          tokens to splice in (libFuzzer's dictionary form)
//     -timeout=S          an input that runs longer than S seconds counts as a crash
//
// A crash of a mutated input (sanitizer report, signal, uncaught exception) saves the input
// before the process ends, and its path is printed.
#include "FuzzSandbox.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define MORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_ASAN 1
#endif
#endif
#ifdef MORVANE_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

using Input = std::string;

struct Options {
    double maxSeconds = 0;
    long runs = -1;
    unsigned timeout = 0;
    uint64_t seed = 1;
    std::string artifactPrefix = "./";
    std::vector<fs::path> dictionaries;
    std::vector<fs::path> files, folders;
};

// The input being run and where it goes if it crashes (kept ready, so the crash handlers only
// write).
Input g_current;
std::string g_crashPath;

uint64_t hashOf(const Input& in) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : in) h = (h ^ c) * 1099511628211ull;
    return h;
}

void writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w <= 0) return;
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void saveCrash() {
    static bool saved = false;
    if (saved || g_crashPath.empty()) return;
    saved = true;
    int fd = ::open(g_crashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        writeAll(fd, g_current.data(), g_current.size());
        ::close(fd);
    }
    const char* msg = "fuzz: crashing input saved to ";
    writeAll(2, msg, std::strlen(msg));
    writeAll(2, g_crashPath.c_str(), g_crashPath.size());
    writeAll(2, "\n", 1);
}

void onSignal(int sig) {
    saveCrash();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void onTimeout(int) {
    const char* msg = "fuzz: the input ran longer than the timeout\n";
    writeAll(2, msg, std::strlen(msg));
    saveCrash();
    ::_exit(70);
}

void installCrashHandlers() {
    ::signal(SIGALRM, onTimeout);
#ifdef MORVANE_ASAN
    // AddressSanitizer reports faults (stack overflows included) and then calls back here.
    __sanitizer_set_death_callback(saveCrash);
    ::signal(SIGABRT, onSignal);
#else
    // A stack overflow leaves no stack to handle it on: the handlers get their own.
    static char altStack[1 << 16];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    ::sigaltstack(&ss, nullptr);
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sa.sa_flags = SA_ONSTACK;
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::sigaction(sig, &sa, nullptr);
#endif
    std::set_terminate([] {
        std::string msg = "fuzz: uncaught exception";
        try {
            if (auto e = std::current_exception()) std::rethrow_exception(e);
        } catch (const std::exception& e) {
            msg += std::string(": ") + e.what();
        } catch (...) {
        }
        msg += "\n";
        writeAll(2, msg.data(), msg.size());
        saveCrash();
        std::abort();
    });
}

Options g_options;

// A mutated input is saved when it crashes; a given one is a file already.
void run(const Input& in, bool mutated) {
    g_current = in;
    g_crashPath.clear();
    if (mutated) {
        char name[32];
        std::snprintf(name, sizeof name, "crash-%016llx", static_cast<unsigned long long>(hashOf(in)));
        g_crashPath = g_options.artifactPrefix + name;
    }
    ::alarm(g_options.timeout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(in.data()), in.size());
    ::alarm(0);
}

bool readFile(const fs::path& p, Input& out) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* flag) -> const char* {
            size_t n = std::strlen(flag);
            return a.compare(0, n, flag) == 0 ? a.c_str() + n : nullptr;
        };
        if (const char* v = value("-max_total_time=")) {
            o.maxSeconds = std::atof(v);
        } else if (const char* v = value("-runs=")) {
            o.runs = std::atol(v);
        } else if (const char* v = value("-seed=")) {
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (const char* v = value("-artifact_prefix=")) {
            o.artifactPrefix = v;
        } else if (const char* v = value("-timeout=")) {
            o.timeout = static_cast<unsigned>(std::atoi(v));
        } else if (const char* v = value("-dict=")) {
            o.dictionaries.push_back(v);
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "fuzz: option %s is ignored by this driver\n", a.c_str());
        } else {
            std::error_code ec;
            if (fs::is_directory(a, ec)) {
                o.folders.push_back(a);
            } else if (fs::is_regular_file(a, ec)) {
                o.files.push_back(a);
            } else {
                std::fprintf(stderr, "fuzz: no such input %s\n", a.c_str());
                return false;
            }
        }
    }
    return true;
}

std::vector<Input> readFolders(const std::vector<fs::path>& folders) {
    std::vector<fs::path> paths;
    for (auto& d : folders)
        for (auto& e : fs::recursive_directory_iterator(d))
            if (e.is_regular_file()) paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    std::vector<Input> out;
    for (auto& p : paths) {
        Input in;
        if (readFile(p, in)) out.push_back(std::move(in));
    }
    return out;
}

// Token files in libFuzzer's form: one quoted token a line (optionally behind "name="), with
// \\, \" and \xHH escapes; '#' lines are comments.
std::vector<std::string> readDictionaries(const std::vector<fs::path>& files) {
    std::vector<std::string> out;
    for (auto& f : files) {
        std::ifstream in(f);
        std::string line;
        while (std::getline(in, line)) {
            size_t open = line.find('"');
            size_t close = line.rfind('"');
            if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
            std::string token;
            for (size_t i = open + 1; i < close; ++i) {
                if (line[i] != '\\' || i + 1 >= close) {
                    token += line[i];
                } else if (line[i + 1] == 'x' && i + 3 < close) {
                    token += static_cast<char>(std::strtol(line.substr(i + 2, 2).c_str(), nullptr, 16));
                    i += 3;
                } else {
                    token += line[++i];
                }
            }
            out.push_back(std::move(token));
        }
    }
    return out;
}

// Small changes of the kinds that break readers: bytes, ranges, tokens and splices.
class Mutator {
public:
    Mutator(uint64_t seed, const std::vector<Input>& corpus, std::vector<std::string> tokens)
        : rng_(seed), corpus_(corpus), tokens_(std::move(tokens)) {}

    Input next() {
        Input in = corpus_.empty() ? Input() : corpus_[pick(corpus_.size())];
        int changes = 1 + static_cast<int>(pick(6));
        for (int i = 0; i < changes; ++i) mutate(in);
        if (in.size() > kMaxSize) in.resize(kMaxSize);
        return in;
    }

private:
    static constexpr size_t kMaxSize = 1 << 20;

    size_t pick(size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng_() % n); }

    const std::string& token() {
        static const std::string fallback = "0";
        return tokens_.empty() ? fallback : tokens_[pick(tokens_.size())];
    }

    void mutate(Input& in) {
        size_t pos = pick(in.size() + 1);
        switch (pick(11)) {
        case 0:  // flip a bit
            if (!in.empty()) in[pos % in.size()] = static_cast<char>(in[pos % in.size()] ^ (1 << pick(8)));
            break;
        case 1:  // any byte
            if (!in.empty()) in[pos % in.size()] = static_cast<char>(pick(256));
            break;
        case 2:  // insert a byte
            in.insert(in.begin() + static_cast<std::ptrdiff_t>(pos), static_cast<char>(pick(256)));
            break;
        case 3:  // erase a range
            in.erase(pos, 1 + pick(16));
            break;
        case 4:  // insert a token
        case 5:
            in.insert(pos, token());
            break;
        case 6: {  // replace a range with a token
            in.erase(pos, 1 + pick(8));
            in.insert(std::min(pos, in.size()), token());
            break;
        }
        case 7: {  // copy a range of another input in
            if (corpus_.empty()) break;
            const Input& other = corpus_[pick(corpus_.size())];
            size_t from = pick(other.size() + 1);
            in.insert(pos, other.substr(from, pick(64)));
            break;
        }
        case 8: {  // repeat a range, sometimes very often (deep nesting, long texts)
            if (in.empty()) break;
            size_t from = pick(in.size());
            Input piece = in.substr(from, 1 + pick(4));
            size_t times = pick(8) == 0 ? 1000 + pick(100000) : 1 + pick(32);
            Input rep;
            rep.reserve(piece.size() * times);
            for (size_t t = 0; t < times && rep.size() < kMaxSize; ++t) rep += piece;
            in.insert(from, rep);
            break;
        }
        case 9:
        case 10: {  // replace a value after a separator with a token of another kind
            size_t sep = in.find_first_of(":,[", pos);
            if (sep == Input::npos) break;
            size_t end = in.find_first_of(",]}", sep + 1);
            if (end == Input::npos) end = in.size();
            in.replace(sep + 1, end - sep - 1, token());
            break;
        }
        }
    }

    std::mt19937_64 rng_;
    const std::vector<Input>& corpus_;
    std::vector<std::string> tokens_;
};

int mutateLoop(const std::vector<Input>& corpus) {
    Mutator m(g_options.seed, corpus, readDictionaries(g_options.dictionaries));
    auto start = std::chrono::steady_clock::now();
    long done = 0;
    while (g_options.runs < 0 || done < g_options.runs) {
        if (g_options.maxSeconds > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= g_options.maxSeconds)
            break;
        run(m.next(), true);
        ++done;
    }
    std::fprintf(stderr, "fuzz: %ld mutated inputs, no crash\n", done);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!parseOptions(argc, argv, g_options)) return 2;
    installCrashHandlers();
    for (auto& f : g_options.files) {
        Input in;
        if (!readFile(f, in)) {
            std::fprintf(stderr, "fuzz: cannot read %s\n", f.string().c_str());
            return 2;
        }
        std::fprintf(stderr, "fuzz: running %s\n", f.string().c_str());
        run(in, false);
    }
    if (g_options.folders.empty()) {
        std::fprintf(stderr, "fuzz: %zu inputs run, no crash\n", g_options.files.size());
        return 0;
    }
    std::vector<Input> corpus = readFolders(g_options.folders);
    for (auto& in : corpus) run(in, false);
    std::fprintf(stderr, "fuzz: %zu corpus inputs run, no crash\n", corpus.size());
    if (g_options.maxSeconds <= 0 && g_options.runs < 0) return 0;
    return mutateLoop(corpus);
}

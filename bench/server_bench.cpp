// Local server: changing requests (nickname, formation, tutorial record) with their file rewrites.
#include "server/CLogicClients.h"
#include "server/JsonFields.h"
#include "server/Module.h"
#include "shell/AutoXmlParser.h"

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/TestLoop.h"

#include "RatioReporter.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace engine;
using M = server::CLogicClients::HTTPMethod;

namespace {

struct Quiet {
    Quiet() { log::init("", false); }
};

// Everything here runs before a caller's timed loop. The returned reference is the one
// `Instance()` gives, not a new server, and the caller's `loop` has to stay alive while it is
// used.
server::CLogicClients& startServer(TestLoop& loop) {
    // The one-row table goes into the content folder before the parser is created and stepped, so
    // it is there to be read.
    loop.writeContent("Resources/Xml/default.xml",
                      "<default><row><igold>1000</igold><ihonor>200</ihonor><ifame>5</ifame><idiamond>50</idiamond>"
                      "<istat>3</istat><iskill>4</iskill><iplunder>6</iplunder><iraid>7</iraid></row></default>");
    shell::AutoXmlParser::create(loop.create("UserData"));
    loop.step();
    auto& s = *server::CLogicClients::Instance();
    s.writeUserInfo();
    s.simulate("user/info/3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836", M::GET);
    return s;
}

// 1,000 requests a round, a third of each kind.
void BM_ChangingRequests(benchmark::State& st) {
    Quiet q;
    TestLoopOptions opts;
    // Lets the rewrites be measured on a chosen disk; unset, the options keep their default
    // folder.
    if (const char* dir = std::getenv("SERVER_BENCH_STORAGE")) opts.storageDir = dir;
    TestLoop loop(opts);
    auto& s = startServer(loop);
    // Built once outside the timed loop, so formation requests don't pay for making the form,
    // while the other two kinds build theirs inside it.
    const server::Form formation{{"pos1", "1"}, {"pos2", "-1"}, {"pos3", "2"}, {"pos4", "-1"}, {"pos5", "-1"},
                         {"pos6", "-1"}, {"pos7", "3"},  {"pos8", "-1"}, {"pos9", "-1"}};
    double total = 0, writes = 0;
    long requests = 0;
    for (auto _ : st) {
        // `writeSeconds()` is read as a running total, so the difference leaves out writes made
        // during set-up and earlier rounds.
        double writesBefore = s.saves().writeSeconds();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            std::string reply;
            // For i from 0 to 999 this gives 334 nicknames, 333 formations and 333 tutorial
            // records. The nickname differs at each turn within a round, the formation is the
            // same, and the tutorial index runs through all 40 values (2, 5, ... 38, then 41 % 40
            // = 1).
            switch (i % 3) {
                case 0: reply = s.simulate("user/info/nickname/", M::PUT, {{"nickname", "Player" + std::to_string(i)}}); break;
                case 1: reply = s.simulate("user/battle/pos/", M::PUT, formation); break;
                default: reply = s.simulate("user/tutorial/update/", M::PUT, {{"index", std::to_string(i % 40)}}); break;
            }
            benchmark::DoNotOptimize(reply);
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        writes += s.saves().writeSeconds() - writesBefore;
        requests += 1000;
    }
    st.counters["requests_per_s"] = double(requests) / total;
    st.counters["write_share_pct"] = 100.0 * writes / total;
    // With 5,000 requests in 2 s, 0.5 s of it writing, the counters show 2,500 requests per
    // second, a 25% write share and 300 us.
    st.counters["us_per_request_without_writes"] = 1e6 * (total - writes) / double(requests);
}
BENCHMARK(BM_ChangingRequests)->Unit(benchmark::kMillisecond)->Iterations(5);

// The user record rendered as its file line, without the write.
void BM_RenderUserRecord(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto& s = startServer(loop);
    for (auto _ : st) {
        // A new string each time, so its allocation and release count in the figure.
        std::string line = s.userinfo.render();
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_RenderUserRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void registerModules() {
    server::registerTypes();
}
}  // namespace

// No baselines here; the report carries the load average.
int main(int argc, char** argv) { return bench::RatioReporter::runMain(argc, argv, {}, registerModules); }

// Table store: start-up reading of a generated pack of 300 sheets (about 20 MB of XML and JSON)
// against fast parsers of each kind parsing the same texts alone, and a lookup by key column on a
// 20,000-row sheet. The peers do what our readers' parse does, no more: pugixml copies the text
// and builds its tree in place; RapidJSON does the same for JSON (a copy of the text parsed in
// situ into its tree). The DOM of the JSON library the game uses elsewhere (nlohmann-json)
// builds a tree of separately allocated values and is slower than our reader, so it is only a
// second reference, not the baseline.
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
#include "engine/Module.h"
#include "engine/TestLoop.h"
#include "shell/AutoXmlParser.h"
#include "shell/Module.h"
#include "shell/SheetReader.h"

#include "AllocCounter.h"
#include "RatioReporter.h"
#include "engine/Log.h"
#include "engine/Json.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr int kSheets = 300;
constexpr int kRowsPerSheet = 115;
constexpr int kBigRows = 20000;
const char* kColumns[] = {"idataindex", "ilevel", "iterritoryindex", "sname", "ifollower1", "ifollower2",
                          "ismith1", "igolduseup", "pratedamage", "sdiscription", "iupgrademinute", "ibuildpoint"};

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

std::string cell(int sheet, int row, int col) {
    if (col == 0) return std::to_string(99010000 + row);
    if (col == 3) return "영지 이름 " + std::to_string(row);
    if (col == 9) return "전방의 적에게 큰 피해를 주는 기술입니다 " + std::to_string(sheet);
    if (col == 8) return std::to_string(row % 100) + ".5";
    return std::to_string((row * 31 + col * 7 + sheet) % 100000);
}

std::string xmlSheet(int sheet, int rows) {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<sheet>\n";
    for (int r = 0; r < rows; ++r) {
        s += "  <row>";
        for (int c = 0; c < 12; ++c) s += std::string("<") + kColumns[c] + ">" + cell(sheet, r, c) + "</" + kColumns[c] + ">";
        s += "</row>\n";
    }
    return s + "</sheet>\n";
}

std::string jsonSheet(int sheet, int rows) {
    std::string s = "[\n";
    for (int r = 0; r < rows; ++r) {
        s += r ? ",\n  {" : "  {";
        for (int c = 0; c < 12; ++c) s += std::string(c ? ", \"" : "\"") + kColumns[c] + "\": \"" + cell(sheet, r, c) + "\"";
        s += "}";
    }
    return s + "\n]\n";
}

// The pack, written once per process under a temporary content folder.
struct Pack {
    TestLoop loop;
    std::vector<std::string> xmlTexts, jsonTexts;
    size_t bytes = 0;

    Pack() {
        log::init("", false);
        for (int i = 0; i < kSheets; ++i) {
            bool big = i == 0;
            int rows = big ? kBigRows : kRowsPerSheet;
            if (i % 2 == 0) {
                xmlTexts.push_back(xmlSheet(i, rows));
                loop.writeContent("Resources/Xml/s" + std::to_string(i) + ".xml", xmlTexts.back());
            } else {
                jsonTexts.push_back(jsonSheet(i, rows));
                loop.writeContent("Resources/Json/s" + std::to_string(i) + ".json", jsonTexts.back());
            }
        }
        loop.writeContent("Resources/Json/ovrin/12_기타/qdprefab.json", R"([{"version": "1", "name": "b", "objectList": "a"}])");
        for (auto& t : xmlTexts) bytes += t.size();
        for (auto& t : jsonTexts) bytes += t.size();
        loop.world().resources().loadAllText("Xml");  // warm the file cache
        loop.world().resources().loadAllText("Json");
    }
    static Pack& get() {
        static Pack p;
        return p;
    }
};

// A copy of the text parsed in place, as pugixml's load_buffer does with its own copy.
bool parseJsonInSitu(const std::string& text) {
    std::string copy = text;
    rapidjson::Document doc;
    doc.ParseInsitu(copy.data());
    return !doc.HasParseError() && doc.IsArray();
}

bool parseXml(const std::string& text) {
    pugi::xml_document doc;
    return doc.load_buffer(text.data(), text.size());
}

void BM_ParsersAlone(benchmark::State& st) {
    Pack& p = Pack::get();
    for (auto _ : st) {
        for (auto& t : p.xmlTexts) benchmark::DoNotOptimize(parseXml(t));
        for (auto& t : p.jsonTexts) benchmark::DoNotOptimize(parseJsonInSitu(t));
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(p.bytes));
    st.counters["MB"] = double(p.bytes) / 1e6;
}
BENCHMARK(BM_ParsersAlone)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

// The two readers alone, per file kind, against the parser of that kind.
void BM_XmlParse(benchmark::State& st) {
    Pack& p = Pack::get();
    for (auto _ : st)
        for (auto& t : p.xmlTexts) benchmark::DoNotOptimize(parseXml(t));
}
BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

void BM_XmlSheets(benchmark::State& st) {
    Pack& p = Pack::get();
    std::string err;
    for (auto _ : st)
        for (auto& t : p.xmlTexts) {
            shell::Sheet s;
            benchmark::DoNotOptimize(shell::sheetreader::readXml(t, s, err));
        }
}
BENCHMARK(BM_XmlSheets)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

void BM_JsonParse(benchmark::State& st) {
    Pack& p = Pack::get();
    bool ok = true;
    for (auto _ : st)
        for (auto& t : p.jsonTexts) ok = parseJsonInSitu(t) && ok;
    if (!ok) st.SkipWithError("the JSON peer did not read a sheet as an array");
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

// The second reference: the same texts into nlohmann-json's tree.
void BM_JsonParseNlohmannDom(benchmark::State& st) {
    Pack& p = Pack::get();
    for (auto _ : st)
        for (auto& t : p.jsonTexts) benchmark::DoNotOptimize(nlohmann::json::parse(t));
}
BENCHMARK(BM_JsonParseNlohmannDom)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

void BM_JsonSheets(benchmark::State& st) {
    Pack& p = Pack::get();
    std::string err;
    for (auto _ : st)
        for (auto& t : p.jsonTexts) {
            shell::Sheet s;
            benchmark::DoNotOptimize(shell::sheetreader::readJsonRows(t, s, err));
        }
}
BENCHMARK(BM_JsonSheets)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

// The store's whole start-up reading: both frames, the logs, the bundle list and the settings
// save included; freeing the previous store is not timed.
void BM_StoreReading(benchmark::State& st) {
    Pack& p = Pack::get();
    size_t sheets = 0;
    for (auto _ : st) {
        auto* holder = p.loop.create("UserData");
        shell::AutoXmlParser::create(holder);
        p.loop.step();
        st.PauseTiming();
        sheets = shell::AutoXmlParser::Instance->xmlData.size();
        p.loop.world().destroyImmediate(holder);
        st.ResumeTiming();
    }
    st.counters["sheets"] = double(sheets);
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(p.bytes));
}
BENCHMARK(BM_StoreReading)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

void BM_LookupByKeyColumn(benchmark::State& st) {
    Pack& p = Pack::get();
    auto* holder = p.loop.create("UserData");
    shell::AutoXmlParser::create(holder);
    p.loop.step();
    auto& store = *shell::AutoXmlParser::Instance;
    std::string last = std::to_string(99010000 + kBigRows - 1);
    long before = bench::allocationCount();
    for (auto _ : st) benchmark::DoNotOptimize(store.getAttributeFind("s0", "idataindex", last, "sname").size());
    st.counters["allocs_per_lookup"] = double(bench::allocationCount() - before) / double(st.iterations());
    st.counters["rows_scanned"] = kBigRows;
    p.loop.world().destroyImmediate(holder);
}
BENCHMARK(BM_LookupByKeyColumn)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void registerModules() {
    engine::registerCore();
    shell::registerTypes();
}
}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(
        argc, argv,
        {{"BM_StoreReading", "BM_ParsersAlone"},
         {"BM_XmlSheets", "BM_XmlParse"},
         {"BM_JsonSheets", "BM_JsonParse"},
         {"BM_JsonSheets", "BM_JsonParseNlohmannDom"}},
        registerModules);
}

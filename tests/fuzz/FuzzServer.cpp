/*
 * Runs the server in-process for the fuzz targets. One world, built on first use with the demo
 * content and the sandbox's storage, serves the whole process, so freshServer() has to undo what
 * the previous input left before it hands out the server. parseRequest() turns an input line into
 * a request, and checkRewrittenFiles() afterwards aborts if a save file was changed into something
 * other than one line of JSON.
 */
#include "FuzzServer.h"

#include "FuzzSandbox.h"

#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "server/Module.h"
#include "shell/AutoXmlParser.h"
#include "engine/Json.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace fuzz {

namespace savefile = server::savefile;
const std::vector<const char*> kSaveFiles = {savefile::User,    savefile::Hero,    savefile::Item,  savefile::Follower,
                                             savefile::Morvane, savefile::Tribute, savefile::Coupon, savefile::Review};

namespace {

// The world lives for the whole process: reading the sheets once keeps every input fast.
engine::World& world() {
    static std::unique_ptr<engine::World> w = [] {
        const Sandbox& box = Sandbox::get();
        engine::WorldConfig cfg;
        cfg.contentRoot = MORVANE_SOURCE_DIR "/content";
        cfg.storageDir = box.storage();
        cfg.seed = 1;
        cfg.startDate = "2026-01-01T09:00:00";
        auto made = std::make_unique<engine::World>(cfg);
        shell::AutoXmlParser::create(made->createObject("UserData"));
        const auto& store = shell::AutoXmlParser::Instance;
        // The sheets may need some frames to load: up to three are run, stopping as soon as isInit
        // is set. store is a reference, so each check sees the current Instance.
        for (int i = 0; i < 3 && !(store && store->isInit); ++i) made->frame();
        if (!(store && store->isInit)) {
            std::fprintf(stderr, "fuzz: the demo content's sheets did not load\n");
            std::abort();
        }
        return made;
    }();
    return *w;
}

server::CLogicClients::HTTPMethod methodOf(std::string_view word) {
    using M = server::CLogicClients::HTTPMethod;
    if (word == "GET") return M::GET;
    if (word == "POST") return M::POST;
    if (word == "PUT") return M::PUT;
    if (word == "DELETE") return M::DELETE;
    // Any other word still picks one of the four, so mutated methods keep reaching routes.
    constexpr M all[] = {M::GET, M::POST, M::PUT, M::DELETE};
    // The word's length picks: "PATCH" has 5 letters, 5 % 4 = 1, so POST; an empty word gives GET.
    return all[word.size() % 4];
}

// Cuts the first word and one space off line. Two spaces in a row therefore give an empty word.
std::string_view nextWord(std::string_view& line) {
    size_t end = line.find(' ');
    std::string_view w = line.substr(0, end);
    line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    return w;
}

}  // namespace

RequestLine parseRequest(std::string_view line) {
    // Braced initialisers run left to right, so the method is cut off before the path, and line
    // keeps just the form.
    RequestLine r{methodOf(nextWord(line)), std::string(nextWord(line)), {}};
    // "a=1&b&c=x=y" gives a = "1", b = "" and c = "x=y", as only the first '=' splits. Nothing is
    // percent-decoded.
    while (!line.empty()) {
        size_t amp = line.find('&');
        std::string_view field = line.substr(0, amp);
        line = amp == std::string_view::npos ? std::string_view() : line.substr(amp + 1);
        size_t eq = field.find('=');
        if (eq == std::string_view::npos)
            r.form.add(std::string(field), "");
        else
            r.form.add(std::string(field.substr(0, eq)), std::string(field.substr(eq + 1)));
    }
    return r;
}

server::CLogicClients& freshServer(const std::vector<std::pair<std::string, std::string>>& files) {
    engine::World& w = world();
    // The old object goes before its storage is emptied, and the given files and the seed are in
    // place before init() runs. Reseeding keeps an input's result from depending on the inputs run
    // before it.
    if (auto* old = w.find("FileData")) w.destroyImmediate(old);
    const Sandbox& box = Sandbox::get();
    box.clearStorage();
    for (auto& [name, text] : files) box.writeStorage(name, text);
    engine::Random::seed(1);
    server::CLogicClients& server = *server::CLogicClients::Instance();
    server.init();
    return server;
}

void checkRewrittenFiles(const std::vector<std::pair<std::string, std::string>>& given) {
    std::map<std::string, std::string> before(given.begin(), given.end());
    for (const char* name : kSaveFiles) {
        auto text = engine::files::read(Sandbox::get().storage() / name);
        if (!text) continue;
        auto it = before.find(name);
        // A given file may hold malformed text, so it is judged only once its content has changed.
        if (it != before.end() && it->second == *text) continue;
        // The first line break must also be the last character: "{}\n" passes (2 == 3 - 1), "{}"
        // and "{}\n\n" do not.
        bool oneLine = !text->empty() && text->back() == '\n' && text->find('\n') == text->size() - 1;
        if (!oneLine || !engine::parseJson(std::string_view(*text).substr(0, text->size() - 1))) {
            std::fprintf(stderr, "fuzz: %s was rewritten as something other than one line of JSON:\n%.4000s\n", name,
                         text->c_str());
            std::abort();
        }
    }
}

}  // namespace fuzz

void fuzz::registerModules() {
    server::registerTypes();
}

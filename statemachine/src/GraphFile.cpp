/*
 * Turns a state-machine resource into a graph or a parameter collection. readDocument finds, reads
 * and parses the file; Read and LoadCollection then build the objects from the JSON, leaving
 * parameters, actions and conditions to the readers in GraphReading. A LoadContext goes through
 * every step and carries the file name, the place being read and the errors found, which are added
 * to the current world at the end. A fault inside a graph is recorded there and the rest is still
 * read. Load also keeps finished graphs in a cache, so its callers share one constant graph per
 * resource path.
 */
#include "statemachine/GraphFile.h"

#include "GraphReading.h"
#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/World.h"
#include "statemachine/AnyState.h"
#include "statemachine/GlobalParameterCollection.h"
#include "statemachine/WorldScope.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Describe.h"

#include <map>

namespace StateMachine {

namespace {

using engine::Json;
using engine::LoadContext;

// A parsed file together with the path it was found at, which later messages name instead of the
// resource path.
struct Document {
    std::string file;
    Json json;
};

// None when the resource does not exist (silently) or cannot be read or parsed (logged).
std::optional<Document> readDocument(const std::string& resourcePath) {
    engine::World* w = engine::World::currentOrNull();
    // Without a world there are no resources to search, so this counts as a missing file and logs
    // nothing.
    if (!w) return std::nullopt;
    auto path = w->resources().findFile(resourcePath, {GraphFile::kExtension});
    if (!path) return std::nullopt;
    Document d{path->string(), {}};
    auto text = engine::files::read(*path);
    if (!text) {
        ELOG_ERROR("cannot read state-machine file {}", d.file);
        return std::nullopt;
    }
    LoadContext ctx;
    ctx.file = d.file;
    auto doc = engine::ContentReader::parse(*text, ctx);
    // Done before the test of doc, so the errors of a failed parse reach the world too.
    w->addContentErrors(ctx.errors);
    if (!doc) {
        ELOG_ERROR("state-machine file {} is not valid JSON; not loaded", d.file);
        return std::nullopt;
    }
    d.json = std::move(*doc);
    return d;
}

// Lets LoadCollection tell apart the two reasons for an empty readDocument result: no such file,
// or a file that could not be used.
bool fileExists(const std::string& resourcePath) {
    engine::World* w = engine::World::currentOrNull();
    return w && w->resources().findFile(resourcePath, {GraphFile::kExtension});
}

// Builds a state without its actions and transitions, so that every state has its id before the
// first transition is read.
std::unique_ptr<State> readStateShell(const Json& j, LoadContext& ctx) {
    engine::ContentReader r(j, ctx, ctx.objectPath);
    std::string kind = graphText(r, "kind");
    std::unique_ptr<State> s;
    if (kind == "AnyState") {
        s = std::make_unique<AnyState>();
    } else {
        // An unknown kind is an error but still gives a plain State, so transitions that name its
        // id can be resolved.
        if (!kind.empty() && kind != "State") ctx.error(ctx.objectPath + ": unknown state kind '" + kind + "'");
        s = std::make_unique<State>();
    }
    s->id = graphText(r, "id");
    s->name = graphText(r, "name");
    s->description = graphText(r, "description");
    // The new state's own value is the default, so a file without the key leaves it as
    // constructed.
    s->isDefaultState = graphFlag(r, "default", s->isDefaultState);
    r.known({"actions", "transitions"});  // read with the body
    r.finish();
    return s;
}

// With duplicate ids the first state in file order wins. Null when no state matches.
State* stateById(StateMachine& m, const std::string& id) {
    for (auto& s : m.states)
        if (s->id == id) return s.get();
    return nullptr;
}

void readTransition(State& from, StateMachine& m, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error(ctx.objectPath + ": a transition must be an object");
        return;
    }
    engine::ContentReader r(j, ctx, ctx.objectPath);
    std::string target = graphText(r, "target");
    // An empty target is allowed and gives a transition without a target state; an id that matches
    // nothing gives the same, but with an error.
    State* to = target.empty() ? nullptr : stateById(m, target);
    if (!target.empty() && !to) ctx.error(ctx.objectPath + ": no state has the id '" + target + "'");
    StateTransition* t = from.AddTransition(to);
    t->name = graphText(r, "name");
    t->mute = graphFlag(r, "mute", t->mute);
    // Kept because the loop overwrites ctx.objectPath. Messages then read like "state 'Idle'
    // transition 0 condition 1".
    std::string where = ctx.objectPath;
    const Json* list = graphList(r, "conditions");
    r.finish();
    if (list)
        for (size_t i = 0; i < list->size(); ++i) {
            ctx.objectPath = where + " condition " + std::to_string(i);
            // An entry that is not an object gives null and is left out, so later conditions move
            // up; the index in messages stays that of the file.
            if (auto c = readCondition((*list)[i], ctx)) t->conditions.push_back(std::move(c));
        }
}

void readStateBody(State& s, StateMachine& m, const Json& j, LoadContext& ctx) {
    std::string where = ctx.objectPath;
    engine::ContentReader r(j, ctx, where);  // the shell reported the other keys
    if (const Json* list = graphList(r, "actions"))
        for (size_t i = 0; i < list->size(); ++i) {
            ctx.objectPath = where + " action " + std::to_string(i);
            if (auto a = readAction((*list)[i], ctx)) s.actions.push_back(std::move(a));
        }
    if (const Json* list = graphList(r, "transitions"))
        for (size_t i = 0; i < list->size(); ++i) {
            ctx.objectPath = where + " transition " + std::to_string(i);
            readTransition(s, m, (*list)[i], ctx);
        }
}

// States first, so transitions can name any state by id; then each state's nodes.
void readStates(StateMachine& m, const Json& list, LoadContext& ctx) {
    // bodies[i] is the JSON of m.states[i]. Skipped entries make list indices unusable for this:
    // from an object, a number and an object come two states, and bodies[1] points at list[2]. It
    // relies on m.states being empty on entry.
    std::vector<const Json*> bodies;
    for (size_t i = 0; i < list.size(); ++i) {
        ctx.objectPath = "state " + std::to_string(i);
        if (!list[i].is_object()) {
            ctx.error(ctx.objectPath + ": a state must be an object");
            continue;
        }
        m.states.push_back(readStateShell(list[i], ctx));
        bodies.push_back(&list[i]);
    }
    for (size_t i = 0; i < m.states.size(); ++i) {
        ctx.objectPath = "state '" + m.states[i]->name + "'";
        readStateBody(*m.states[i], m, *bodies[i], ctx);
    }
}

// Cuts only at the last slash: "ai/Guard" gives "Guard", and a path without a slash is returned
// whole.
std::string stem(const std::string& resourcePath) {
    size_t slash = resourcePath.find_last_of('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

}  // namespace

// Null only when the document is not an object. Any other fault leaves a graph built from the
// parts that could be read.
std::unique_ptr<StateMachine> GraphFile::Read(const Json& doc, const std::string& file) {
    if (!doc.is_object()) {
        ELOG_ERROR("state-machine file {} does not hold a graph object; not loaded", file);
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = file;
    auto m = std::make_unique<StateMachine>();
    engine::ContentReader r(doc, ctx);
    m->name = graphText(r, "name");
    m->description = graphText(r, "description");
    const Json* parameters = graphList(r, "parameters");
    const Json* states = graphList(r, "states");
    r.finish();
    if (parameters) m->parameters = readParameters(*parameters, ctx);
    // A raw pointer back to the machine. It stays valid when ownership moves, since the machine
    // itself keeps its place on the heap.
    for (auto& p : m->parameters) p->stateMachine = m.get();
    if (states) readStates(*m, *states, ctx);
    // Runs once all states and nodes exist, and before the errors are handed over, so that errors
    // from fixups are included.
    ctx.runFixups();
    if (auto* w = engine::World::currentOrNull()) w->addContentErrors(ctx.errors);
    return m;
}

// The cache key is the path as the caller wrote it. A failed load is not stored, so the next call
// tries again; a cached graph is not read again, so its errors are added only once.
std::shared_ptr<const StateMachine> GraphFile::Load(const std::string& resourcePath) {
    static WorldScope scope;
    static std::map<std::string, std::shared_ptr<const StateMachine>> cache;
    // Has to come before the lookup, or a graph from before the renewal could be returned.
    if (scope.renew()) cache.clear();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    auto doc = readDocument(resourcePath);
    if (!doc) return nullptr;
    std::unique_ptr<StateMachine> m = Read(doc->json, doc->file);
    if (!m) return nullptr;
    // The name falls back to the last part of the path. This must happen here, before the graph
    // becomes const.
    if (m->name.empty()) m->name = stem(resourcePath);
    std::shared_ptr<const StateMachine> shared(std::move(m));
    cache[resourcePath] = shared;
    return shared;
}

std::unique_ptr<GlobalParameterCollection> GraphFile::LoadCollection(const std::string& resourcePath) {
    // A file that is there but unreadable gives an empty collection, so it is reported once.
    auto doc = readDocument(resourcePath);
    // Null therefore means that no file was found, or that there is no world to search.
    if (!doc) return fileExists(resourcePath) ? std::make_unique<GlobalParameterCollection>() : nullptr;
    if (!doc->json.is_object()) {
        ELOG_ERROR("state-machine file {} does not hold a parameter collection; read as empty", doc->file);
        return std::make_unique<GlobalParameterCollection>();
    }
    LoadContext ctx;
    ctx.file = doc->file;
    auto c = std::make_unique<GlobalParameterCollection>();
    engine::ContentReader r(doc->json, ctx);
    // Both keys are accepted without an error, but their values are not kept.
    r.known({"name", "description"});
    const Json* list = graphList(r, "parameters");
    r.finish();
    if (list) c->parameters = readParameters(*list, ctx);
    if (auto* w = engine::World::currentOrNull()) w->addContentErrors(ctx.errors);
    return c;
}

}  // namespace StateMachine

/*
 * Turns JSON files into objects: scenes, templates and the build list. buildTreeDoc expands
 * template nodes into plain JSON, buildTree makes objects from the result, and buildComponent
 * fills in their components, while a LoadContext gathers errors along the way. Trees start as
 * dormant roots, runFixups follows once all their objects exist, and only then are they woken.
 * loadScene and loadSceneAsync just note a request; switchScenes carries it out and ends in
 * activateScene, which builds the new scene before it discards the old one. The two checks at the
 * end load each scene and template to count content errors.
 */
#include "engine/ContentChecks.h"
#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// Counts templates inside templates, not levels of objects. A template that names itself is
// stopped here with an error instead of recursing without end.
constexpr int kMaxTemplateDepth = 16;
// Template instances one file may expand to. A template that names itself twice at each of the 16
// levels would otherwise grow to 2^16 copies from a one-line file.
constexpr int kMaxTemplateExpansions = 4096;

// A text member of a node, or `fallback` when absent or not a text (the node's reader reports
// the wrong kind later).
std::string textOr(const Json& j, const char* key, const std::string& fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Merges an override node onto a template's node: plain keys replace, components merge by
// type (in order), children merge by name, anything else is added.
void mergeNode(Json& base, const Json& over) {
    for (auto& [k, v] : over.items()) {
        // Left out, so the merged node names no template and is not expanded a second time.
        if (k == "template") continue;
        if (k == "components" && v.is_array()) {
            if (!base.contains("components") || !base["components"].is_array()) base["components"] = Json::array();
            Json& bc = base["components"];
            std::vector<bool> used(bc.size(), false);
            for (auto& oc : v) {
                bool merged = false;
                for (size_t i = 0; i < bc.size() && oc.is_object(); ++i) {
                    // Each base component takes one override: with base types A, B, A and two
                    // overrides of type A, the first goes to index 0 and the second to index 2,
                    // and a third would be appended.
                    if (used[i] || !bc[i].is_object() || textOr(bc[i], "type", "") != textOr(oc, "type", "")) continue;
                    used[i] = true;
                    for (auto& [ck, cv] : oc.items()) {
                        if (ck == "fields" && cv.is_object()) {
                            if (!bc[i].contains("fields") || !bc[i]["fields"].is_object()) bc[i]["fields"] = Json::object();
                            for (auto& [fk, fv] : cv.items()) bc[i]["fields"][fk] = fv;
                        } else {
                            bc[i][ck] = cv;
                        }
                    }
                    merged = true;
                    break;
                }
                if (!merged) {
                    // An added component is no merge target for the overrides after it.
                    bc.push_back(oc);
                    used.push_back(true);
                }
            }
        } else if (k == "children" && v.is_array()) {
            if (!base.contains("children") || !base["children"].is_array()) base["children"] = Json::array();
            Json& bch = base["children"];
            for (auto& och : v) {
                bool merged = false;
                // A child that names a template of its own is added as a new child even under a
                // known name; merging it would lose its template, as mergeNode skips that key.
                if (och.is_object() && och.contains("name") && !och.contains("template"))
                    for (auto& b : bch)
                        if (b.is_object() && textOr(b, "name", "") == textOr(och, "name", "")) {
                            mergeNode(b, och);
                            merged = true;
                            break;
                        }
                if (!merged) bch.push_back(och);
            }
        } else {
            base[k] = v;
        }
    }
}

// Deeper object trees than this are cut (the rest of the file loads), so no content can run the
// builders' recursion out of stack.
constexpr int kMaxObjectNesting = 256;

// Expands the templates below a node the caller owns where they stand: what needs no expansion
// (a template's own tree, expanded already) is walked, not copied.
void expandChildrenInPlace(World& w, Json& node, LoadContext& ctx, int depth, int nesting) {
    // After a merge the list can mix the template's children, expanded already, with children the
    // node brought along, which may still name templates.
    auto kids = node.find("children");
    if (kids == node.end() || !kids->is_array()) return;
    for (auto& c : *kids) {
        if (!c.is_object()) continue;
        // The empty object stands one level too deep, so buildTree still meets it there and
        // reports the cut.
        if (nesting + 1 > kMaxObjectNesting) c = Json::object();
        else if (c.contains("template")) c = w.buildTreeDoc(c, ctx, depth, nesting + 1);
        else expandChildrenInPlace(w, c, ctx, depth, nesting + 1);
    }
}

}  // namespace

// Returns a copy of node with its templates expanded. depth grows with each template entered,
// nesting with each level of objects; a template's root takes the place of the node that names it,
// so nesting stays the same there. When a template cannot be used, out starts as an empty object
// and still gets the node's own keys, so the object is built without its template.
Json World::buildTreeDoc(const Json& node, LoadContext& ctx, int depth, int nesting) {
    if (!node.is_object()) return node;
    if (nesting > kMaxObjectNesting) return Json::object();
    Json out;
    if (node.contains("template")) {
        const Json& tj = node["template"];
        if (!tj.is_string()) {
            std::string name = textOr(node, "name", "GameObject");
            ctx.error((ctx.objectPath.empty() ? name : ctx.objectPath + "/" + name) +
                      ": field 'template': a template name must be a text");
            out = Json::object();
        } else if (depth >= kMaxTemplateDepth) {
            ctx.error("templates nest too deep at '" + tj.get<std::string>() + "'");
            out = Json::object();
        } else if (++ctx.templateExpansions > kMaxTemplateExpansions) {
            // Reported once, at instance 4097. The count goes on, and later instances are left out
            // without a further message.
            if (ctx.templateExpansions == kMaxTemplateExpansions + 1)
                ctx.error("more than " + std::to_string(kMaxTemplateExpansions) +
                          " template instances; the rest are left out, starting at '" + tj.get<std::string>() + "'");
            out = Json::object();
        } else {
            std::string path = tj.get<std::string>();
            auto t = resources_.loadTemplate(path);
            if (!t) {
                ctx.error("template '" + path + "' does not exist");
                out = Json::object();
            } else {
                out = buildTreeDoc(*t->root, ctx, depth + 1, nesting);
                // buildTree reads this mark and makes the object the refRoot for its subtree.
                out["$templateRoot"] = true;
            }
        }
        mergeNode(out, node);
    } else {
        // A plain node: its own keys copied in their order, its children expanded in their
        // place, so each node is copied once however deep it sits.
        out = Json::object();
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() != "children" || !it->is_array()) {
                out[it.key()] = *it;
                continue;
            }
            Json kids = Json::array();
            for (auto& c : *it) kids.push_back(buildTreeDoc(c, ctx, depth, nesting + 1));
            out["children"] = std::move(kids);
        }
        return out;
    }
    expandChildrenInPlace(*this, out, ctx, depth, nesting);
    return out;
}

namespace {

// Layer by number (0..31) or by name.
void readLayer(ContentReader& r, const Tags& tags, int& layer) {
    const Json* l = r.raw("layer");
    if (!l) return;
    int n = -1;
    // The number 31 is taken, while 32 fails here and, being no text either, ends in the error
    // with layer unchanged.
    if (l->is_number() && detail::readArithmetic(*l, n) && n >= 0 && n < 32) layer = n;
    else if (l->is_string() && tags.nameToLayer(l->get<std::string>()) >= 0) layer = tags.nameToLayer(l->get<std::string>());
    else r.error("layer", "not a layer number (0 to 31) or a layer name");
}

void readPose(ContentReader& r, Transform& t) {
    if (auto p = r.get<Vec3>("position")) t.setLocalPosition(*p);
    if (const Json* rot = r.raw("rotation")) {
        // An array of four is read as a quaternion, and anything else as three Euler angles.
        if (rot->is_array() && rot->size() == 4) {
            if (auto q = r.get<Quat>("rotation")) t.setLocalRotation(*q);
        } else if (auto e = r.get<Vec3>("rotation")) {
            t.setLocalEulerAngles(*e);
        }
    }
    if (auto sc = r.get<Vec3>("scale")) t.setLocalScale(*sc);
}

}  // namespace

// Returns null after an error when the node is no object or lies too deep, and the parent then
// goes without that child. objectPath and refRoot are changed for the subtree and put back at the
// end, so the next sibling starts from the parent's values.
GameObject* World::buildTree(const Json& node, Transform* parent, LoadContext& ctx, Scene* scene, int nesting,
                             bool templateRoot) {
    std::string savedPath = ctx.objectPath;
    if (!node.is_object()) {
        ctx.error((savedPath.empty() ? std::string() : savedPath + ": ") + "an object must be a JSON object");
        return nullptr;
    }
    if (nesting > kMaxObjectNesting) {
        ctx.error(savedPath + ": objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels; the rest is cut");
        return nullptr;
    }
    if (node.contains("template")) {
        // A template instance is built from its expansion (the template's tree under the node's
        // own keys, which names no template any more); any other node straight from the
        // document, so a load copies the template instances and nothing else.
        Json expanded = buildTreeDoc(node, ctx, 0, nesting);
        return buildTree(expanded, parent, ctx, scene, nesting, templateRoot);
    }
    std::string name = textOr(node, "name", "GameObject");
    ctx.objectPath = savedPath.empty() ? name : savedPath + "/" + name;
    ContentReader r(node, ctx, ctx.objectPath);
    r.get<std::string>("name");  // reports a name of the wrong kind
    GameObject* g = nullptr;
    if (parent) {
        g = createObject(name, parent);
    } else {
        // Roots are built dormant and woken by the caller once the whole tree exists.
        std::unique_ptr<GameObject> owned(new GameObject(*this, name));
        // createObject does not fit for a root: it would put the object into the active scene,
        // while scene may be one still being built, and it would activate the object before its
        // children exist.
        g = owned.get();
        g->dormant_ = true;
        auto t = std::make_unique<Transform>();
        g->transform_ = t.get();
        t->go_ = g;
        t->type_ = &typeOf<Transform>();
        t->seq_ = nextSequence();
        g->components_.push_back(std::move(t));
        g->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    GameObject* savedRoot = ctx.refRoot;
    // While the subtree is read, refRoot is its nearest template root: a template inside another
    // one sets its own, and the outer one is back afterwards.
    if (r.get<bool>("$templateRoot", false) || templateRoot) ctx.refRoot = g;

    if (auto a = r.get<bool>("active")) g->activeSelf_ = *a;
    if (auto tag = r.get<std::string>("tag")) {
        if (tags_.isTag(*tag)) g->tag_ = *tag;
        else r.error("tag", "unknown tag '" + *tag + "'");
    }
    readLayer(r, tags_, g->layer_);
    readPose(r, *g->transform_);
    if (const Json* list = r.list("components"))
        for (size_t i = 0; i < list->size(); ++i) buildComponent(g, r.element((*list)[i], ctx.objectPath), ctx);
    if (const Json* list = r.list("children"))
        for (auto& ch : *list) buildTree(ch, g->transform_, ctx, scene, nesting + 1);
    r.finish();
    ctx.refRoot = savedRoot;
    ctx.objectPath = savedPath;
    return g;
}

// An error costs only the part it concerns: an unknown type loses the component and an unknown
// field only that field, while the rest still loads.
void World::buildComponent(GameObject* g, ContentReader cr, LoadContext& ctx) {
    if (!cr.valid()) return;
    auto type = cr.get<std::string>("type");
    if (!type) {
        // A type of the wrong kind is left to get to report, so only a missing one is reported
        // here.
        if (!cr.has("type")) cr.error("type", "a component needs a type");
        return;
    }
    const TypeDesc* td = TypeRegistry::instance().find(*type);
    if (!td || !td->factory) {
        cr.error("type", "unknown component type '" + *type + "'");
        return;
    }
    // The object has had its Transform from the start, so an entry of that type fills the existing
    // one instead of adding a second.
    Component* c = td == &typeOf<Transform>() ? g->transform_ : g->addComponent(*td);
    if (!c) return;
    if (auto e = cr.get<bool>("enabled"))
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->enabled_ = *e;
    if (const Json* fields = cr.map("fields")) {
        for (auto& [fname, fval] : fields->items()) {
            const FieldDesc* f = td->findField(fname);
            if (!f) {
                cr.error({}, "unknown field '" + fname + "' of '" + *type + "'");
                continue;
            }
            ctx.field = fname;
            if (!f->read(c, fval, ctx))
                cr.error({}, "field '" + fname + "' of '" + *type + "' has a value of the wrong kind or out of range");
            ctx.field.clear();
        }
    }
    cr.finish();
}

// Builds the copy as a dormant root of the active scene even when a parent is given, so nothing
// wakes before the fixups have run. Only then does it move below parent, and wake comes last.
// Content errors are passed on whether or not a copy results.
GameObject* World::instantiate(const Template& t, Transform* parent) {
    LoadContext ctx;
    ctx.file = t.path;
    Scene* scene = active_.get();
    GameObject* g = buildTree(*t.root, nullptr, ctx, scene, 0, true);
    if (!g) {
        addContentErrors(ctx.errors);
        return nullptr;
    }
    ctx.roots = {g};
    ctx.runFixups();
    addContentErrors(ctx.errors);
    g->setName(g->name() + "(Clone)");
    if (parent) {
        auto owned = detach(g);
        g->scene_ = nullptr;
        g->parent_ = parent->gameObject();
        parent->gameObject()->children_.push_back(std::move(owned));
    }
    wake(g);
    return g;
}

GameObject* World::instantiate(const std::string& templatePath, Transform* parent) {
    auto t = resources_.loadTemplate(templatePath);
    if (!t) {
        ELOG_ERROR("template '{}' does not exist", templatePath);
        return nullptr;
    }
    return instantiate(*t, parent);
}

// A position in this list is the build index. An entry that is not a name is reported and skipped,
// so ["a", 5, "b"] gives b index 1. When the file cannot be read, the list stays empty.
void World::readBuildList() {
    buildScenes_.clear();
    auto path = cfg_.contentRoot / "scenes" / "build.json";
    LoadContext ctx;
    ctx.file = path.string();
    auto doc = ContentReader::readFile(path, ctx);
    if (!doc) {
        addContentErrors(ctx.errors);
        return;
    }
    const Json* list = &*doc;
    if (doc->is_object()) {
        ContentReader r(*doc, ctx);
        list = r.list("scenes");
        r.finish();
    }
    if (!list || !list->is_array()) {
        ctx.error("must list the scenes in build order");
    } else {
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].is_string()) buildScenes_.push_back((*list)[i].get<std::string>());
            else ctx.error("scene " + std::to_string(i) + " of the build list is not a name");
        }
    }
    addContentErrors(ctx.errors);
}

// A scene outside the build list gets -1 and can still be loaded by name. If a name is listed
// twice, the first position counts.
int World::sceneIndex(const std::string& name) const {
    for (size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i] == name) return static_cast<int>(i);
    return -1;
}

bool World::sceneExists(const std::string& name) const {
    if (name.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(cfg_.contentRoot / "scenes" / (name + ".json"), ec);
}

// The file is read on each call, and the parsed document is reused only while the text is the
// same. file is set even when the result is null. A missing file is logged but not added to
// contentErrors_, unlike invalid JSON.
std::shared_ptr<const Json> World::readSceneFile(const std::string& name, std::string& file) {
    auto path = cfg_.contentRoot / "scenes" / (name + ".json");
    file = path.string();
    auto text = files::read(path);
    if (!text) {
        ELOG_ERROR("scene '{}' does not exist ({})", name, file);
        return nullptr;
    }
    // A scene loaded before is parsed again only when its file changed.
    ParsedFiles& parsedFiles = resources_.parsedFiles();
    if (auto kept = parsedFiles.find(file, *text)) return kept;
    std::string why;
    auto parsed = parseJson(*text, &why);
    if (!parsed || !parsed->is_object()) {
        ELOG_ERROR("content error in {}: {}", file, parsed ? "a scene file holds one JSON object" : "not valid JSON: " + why);
        ++contentErrors_;
        parsedFiles.forget(file);
        return nullptr;
    }
    auto doc = std::make_shared<const Json>(std::move(*parsed));
    parsedFiles.keep(file, std::move(*text), doc);
    return doc;
}

// Only noted here and carried out by switchScenes, so the caller's scene does not vanish during
// its own callback. A second request before the switch replaces the first.
void World::loadScene(const std::string& name) { pendingSync_ = name; }

void World::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(buildScenes_.size())) {
        ELOG_ERROR("no scene with build index {}", index);
        return;
    }
    pendingSync_ = buildScenes_[static_cast<size_t>(index)];
}

std::shared_ptr<SceneLoadOperation> World::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    asyncQueue_.push_back(op);
    return op;
}

bool World::loadSceneNow(const std::string& name) {
    std::string file;
    auto doc = readSceneFile(name, file);
    if (!doc) return false;
    return activateScene(std::make_unique<Scene>(name, sceneIndex(name)), *doc, file);
}

bool World::loadSceneFromJson(const std::string& name, const Json& doc, const std::string& file) {
    return activateScene(std::make_unique<Scene>(name, sceneIndex(name)), doc, file);
}

// Returns false only when there is no object list to build from. A node that fails is left out,
// and the scene still counts as built. runFixups waits for all roots, since one may refer to
// another further down the list.
bool World::buildScene(Scene& scene, const Json& doc, LoadContext& ctx, std::vector<GameObject*>& roots) {
    ContentReader top(doc, ctx);
    if (!top.valid()) {
        ctx.error("a scene file holds one JSON object");
        return false;
    }
    if (doc.empty()) return true;  // an empty scene
    const Json* objects = top.list("objects");
    top.finish();
    if (!objects) {
        if (!top.has("objects")) ctx.error("a scene needs an \"objects\" list");
        return false;
    }
    for (auto& node : *objects)
        if (GameObject* g = buildTree(node, nullptr, ctx, &scene)) roots.push_back(g);
    ctx.roots = roots;
    ctx.runFixups();
    return true;
}

bool World::activateScene(std::unique_ptr<Scene> s, const Json& doc, const std::string& file) {
    flushDestroys();
    // The new tree is built (dormant) before the old scene goes, so a scene that cannot be built
    // leaves the current one running.
    LoadContext ctx;
    ctx.file = file;
    std::vector<GameObject*> roots;
    bool built = buildScene(*s, doc, ctx, roots);
    addContentErrors(ctx.errors);
    if (!built) {
        ELOG_ERROR("scene '{}' cannot be built; the current scene stays", s->name());
        // The new scene is freed on return. Its objects were never woken, so no callbacks are due.
        return false;
    }
    // The old scene goes, with its callbacks.
    if (active_) {
        while (!active_->roots_.empty()) discard(active_->roots_.back().get());
    }
    // Roots that callbacks added to the old scene while it was emptied went in the same loop, so
    // no object is lost with the scene itself.
    active_ = std::move(s);
    Scene* scene = active_.get();
    // Held by Ref, since waking one root may destroy another before its turn.
    std::vector<Ref<GameObject>> woken(roots.begin(), roots.end());
    for (auto& r : woken)
        if (r) wake(r.get());
    // Every live behaviour hears of the new scene, the kept-alive ones included.
    int index = scene->buildIndex();
    // Collected first, because the callbacks may add or remove objects, which must not happen
    // during forEachObject. The check in the loop then passes over those destroyed or switched off
    // by an earlier callback.
    std::vector<Ref<Behaviour>> all;
    forEachObject(
        [&](GameObject* g) {
            for (auto& c : g->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
        },
        false);
    for (auto& b : all)
        if (b && b->gameObject()->activeInHierarchy()) {
            detail::CallbackScope running(b.get());
            b->onLevelWasLoaded(index);
        }
    clock_.markLevelLoaded();
    ELOG_INFO("scene '{}' loaded (index {})", scene->name(), index);
    // A copy, so a listener that switches scenes itself cannot free the string during the call.
    std::string name = scene->name();
    sceneLoaded_.invoke(name, index);
    runHooks(Phase::AfterSceneSwitch);
    return true;
}

// Does one step per call, and a pending loadScene goes before the queued operations. An
// asynchronous load takes at least two: the first reads the file and sets the progress to 0.9, the
// second activates the scene in a later frame. A file read in frame 10 thus becomes active in
// frame 11 at the earliest.
void World::switchScenes() {
    if (pendingSync_) {
        std::string name = *pendingSync_;
        // Cleared before the load, so a loadScene call from the new scene's callbacks is kept for
        // the next switch.
        pendingSync_.reset();
        loadSceneNow(name);
        return;
    }
    if (asyncQueue_.empty()) return;
    auto op = asyncQueue_.front();
    if (!op->read_) {
        std::string file;
        op->doc_ = readSceneFile(op->name_, file);
        if (!op->doc_) {
            op->failed_ = true;
            op->done_ = true;
            op->progress_ = 1;
            asyncQueue_.pop_front();
            return;
        }
        op->read_ = true;
        op->readFrame_ = clock_.frameCount();
        op->progress_ = 0.9f;
        return;
    }
    // While allowSceneActivation is false the operation stays at the front, and those queued
    // behind it wait too.
    if (!op->allowSceneActivation || op->readFrame_ >= clock_.frameCount()) return;
    asyncQueue_.pop_front();
    auto doc = op->doc_;
    if (!activateScene(std::make_unique<Scene>(op->name_, sceneIndex(op->name_)), *doc,
                       (cfg_.contentRoot / "scenes" / (op->name_ + ".json")).string()))
        op->failed_ = true;
    op->doc_.reset();
    op->progress_ = 1;
    // Set last, so whoever waits for done_ goes on only when the scene is in place or has failed.
    op->done_ = true;
}

}  // namespace engine

namespace engine {

// Every scene under scenes/ (the build list aside) loads; a scene that cannot be read or built
// counts at least one error.
int checkScenes(World& w) {
    namespace fs = std::filesystem;
    std::vector<std::string> scenes;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(w.contentRoot() / "scenes", ec))
        if (e.path().extension() == ".json" && e.path().stem() != "build") scenes.push_back(e.path().stem().string());
    // The order of a directory listing is unspecified; sorting gives the same load order and log
    // each time.
    std::sort(scenes.begin(), scenes.end());
    int errors = 0;
    for (auto& s : scenes) {
        bool loaded = true;
        int n = countContentErrors(w, [&] { loaded = w.loadSceneNow(s); });
        // A scene that failed without a counted error still counts as one: 0 errors and not loaded
        // gives 1, while 3 and not loaded stays 3.
        errors += std::max(n, loaded ? 0 : 1);
        ELOG_INFO("scene {}: {} content errors", s, n);
    }
    return errors;
}

// Every template file under Resources makes a copy.
int checkTemplates(World& w) {
    int errors = 0;
    for (auto& t : w.resources().listTemplates("")) {
        GameObject* g = nullptr;
        int n = countContentErrors(w, [&] { g = w.instantiate(t); });
        // Removed before the next template is tried, so the copies do not pile up in the active
        // scene.
        if (g) w.destroyImmediate(g);
        errors += std::max(n, g ? 0 : 1);
        ELOG_INFO("template {}: {} content errors", t, n);
    }
    return errors;
}

}  // namespace engine

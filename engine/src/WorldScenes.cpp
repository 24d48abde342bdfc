#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

constexpr int kMaxTemplateDepth = 16;

// Merges an override node onto a template's node: plain keys replace, components merge by
// type (in order), children merge by name, anything else is added.
void mergeNode(Json& base, const Json& over) {
    for (auto& [k, v] : over.items()) {
        if (k == "template") continue;
        if (k == "components" && v.is_array()) {
            if (!base.contains("components") || !base["components"].is_array()) base["components"] = Json::array();
            Json& bc = base["components"];
            std::vector<bool> used(bc.size(), false);
            for (auto& oc : v) {
                bool merged = false;
                for (size_t i = 0; i < bc.size() && oc.is_object(); ++i) {
                    if (used[i] || !bc[i].is_object() || bc[i].value("type", "") != oc.value("type", "")) continue;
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
                if (!merged) bc.push_back(oc);
            }
        } else if (k == "children" && v.is_array()) {
            if (!base.contains("children") || !base["children"].is_array()) base["children"] = Json::array();
            Json& bch = base["children"];
            for (auto& och : v) {
                bool merged = false;
                if (och.is_object() && och.contains("name") && !och.contains("template"))
                    for (auto& b : bch)
                        if (b.is_object() && b.value("name", "") == och.value("name", "")) {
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

bool readVec3(const Json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (auto& e : j)
        if (!e.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

}  // namespace

Json World::buildTreeDoc(const Json& node, LoadContext& ctx, int depth) {
    if (!node.is_object()) return node;
    Json out;
    if (node.contains("template")) {
        if (depth >= kMaxTemplateDepth) {
            ctx.error("templates nest too deep at '" + node.value("template", "") + "'");
            out = Json::object();
        } else if (!node["template"].is_string()) {
            ctx.error("a template name must be text (" + ctx.objectPath + ")");
            out = Json::object();
        } else {
            std::string path = node["template"].get<std::string>();
            auto t = resources_.loadTemplate(path);
            if (!t) {
                ctx.error("template '" + path + "' does not exist");
                out = Json::object();
            } else {
                out = buildTreeDoc(t->root, ctx, depth + 1);
                out["$templateRoot"] = true;
            }
        }
        mergeNode(out, node);
    } else {
        out = node;
    }
    if (out.contains("children") && out["children"].is_array()) {
        Json kids = Json::array();
        for (auto& c : out["children"]) kids.push_back(buildTreeDoc(c, ctx, depth));
        out["children"] = std::move(kids);
    }
    return out;
}

GameObject* World::buildTree(const Json& node, Transform* parent, LoadContext& ctx, Scene* scene) {
    if (!node.is_object()) {
        ctx.error("an object must be a JSON object (" + ctx.objectPath + ")");
        return nullptr;
    }
    std::string name = node.value("name", "GameObject");
    std::string savedPath = ctx.objectPath;
    ctx.objectPath = savedPath.empty() ? name : savedPath + "/" + name;
    GameObject* g = nullptr;
    if (parent) {
        g = createObject(name, parent);
    } else {
        // Roots are built dormant and woken by the caller once the whole tree exists.
        std::unique_ptr<GameObject> owned(new GameObject(*this, name));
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
    if (node.value("$templateRoot", false)) ctx.refRoot = g;

    if (node.contains("active")) {
        if (node["active"].is_boolean()) g->activeSelf_ = node["active"].get<bool>();
        else ctx.error("'active' must be true or false (" + ctx.objectPath + ")");
    }
    if (node.contains("tag")) {
        std::string tag = node["tag"].is_string() ? node["tag"].get<std::string>() : "";
        if (tags_.isTag(tag)) g->tag_ = tag;
        else ctx.error("unknown tag '" + tag + "' (" + ctx.objectPath + ")");
    }
    if (node.contains("layer")) {
        const Json& l = node["layer"];
        if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < 32) g->layer_ = l.get<int>();
        else if (l.is_string() && tags_.nameToLayer(l.get<std::string>()) >= 0)
            g->layer_ = tags_.nameToLayer(l.get<std::string>());
        else ctx.error("bad layer (" + ctx.objectPath + ")");
    }
    Vec3 v;
    if (node.contains("position")) {
        if (readVec3(node["position"], v)) g->transform_->setLocalPosition(v);
        else ctx.error("'position' must be three numbers (" + ctx.objectPath + ")");
    }
    if (node.contains("rotation")) {
        const Json& r = node["rotation"];
        if (readVec3(r, v)) g->transform_->setLocalEulerAngles(v);
        else if (r.is_array() && r.size() == 4 && r[0].is_number())
            g->transform_->setLocalRotation({r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
        else ctx.error("'rotation' must be three angles or a quaternion (" + ctx.objectPath + ")");
    }
    if (node.contains("scale")) {
        if (readVec3(node["scale"], v)) g->transform_->setLocalScale(v);
        else ctx.error("'scale' must be three numbers (" + ctx.objectPath + ")");
    }
    if (node.contains("components")) {
        for (auto& cj : node["components"]) {
            std::string type = cj.is_object() ? cj.value("type", "") : "";
            const TypeDesc* td = TypeRegistry::instance().find(type);
            if (!td || !td->factory) {
                ctx.error("unknown component type '" + type + "' (" + ctx.objectPath + ")");
                continue;
            }
            Component* c = td == &typeOf<Transform>() ? g->transform_ : g->addComponent(*td);
            if (!c) continue;
            if (cj.contains("enabled")) {
                if (auto* b = dynamic_cast<Behaviour*>(c); b && cj["enabled"].is_boolean())
                    b->enabled_ = cj["enabled"].get<bool>();
            }
            if (cj.contains("fields") && cj["fields"].is_object()) {
                for (auto& [fname, fval] : cj["fields"].items()) {
                    const FieldDesc* f = td->findField(fname);
                    if (!f) {
                        ctx.error("unknown field '" + fname + "' of '" + type + "' (" + ctx.objectPath + ")");
                        continue;
                    }
                    ctx.field = fname;
                    if (!f->read(c, fval, ctx))
                        ctx.error("field '" + fname + "' of '" + type + "' has a value of the wrong kind (" +
                                  ctx.objectPath + ")");
                }
            }
        }
    }
    if (node.contains("children")) {
        for (auto& ch : node["children"]) buildTree(ch, g->transform_, ctx, scene);
    }
    ctx.refRoot = savedRoot;
    ctx.objectPath = savedPath;
    return g;
}

GameObject* World::instantiate(const Template& t, Transform* parent) {
    LoadContext ctx;
    ctx.file = t.path;
    Json doc = buildTreeDoc(t.root, ctx, 0);
    doc["$templateRoot"] = true;
    Scene* scene = active_.get();
    GameObject* g = buildTree(doc, nullptr, ctx, scene);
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

void World::readBuildList() {
    buildScenes_.clear();
    auto path = cfg_.contentRoot / "scenes" / "build.json";
    auto text = files::read(path);
    if (!text) return;
    Json doc = Json::parse(*text, nullptr, false);
    const Json* list = &doc;
    if (doc.is_object() && doc.contains("scenes")) list = &doc["scenes"];
    if (doc.is_discarded() || !list->is_array()) {
        ELOG_ERROR("content error: {} must list the scenes in build order", path.string());
        return;
    }
    for (auto& s : *list)
        if (s.is_string()) buildScenes_.push_back(s.get<std::string>());
}

int World::sceneIndex(const std::string& name) const {
    for (size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const Json> World::readSceneFile(const std::string& name, std::string& file) {
    auto path = cfg_.contentRoot / "scenes" / (name + ".json");
    file = path.string();
    auto text = files::read(path);
    if (!text) {
        ELOG_ERROR("scene '{}' does not exist ({})", name, file);
        return nullptr;
    }
    auto doc = std::make_shared<Json>(Json::parse(*text, nullptr, false));
    if (doc->is_discarded() || !doc->is_object()) {
        ELOG_ERROR("content error: scene file {} is not a JSON object", file);
        ++contentErrors_;
        return nullptr;
    }
    return doc;
}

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
    activateScene(std::make_unique<Scene>(name, sceneIndex(name)), *doc, file);
    return true;
}

void World::loadSceneFromJson(const std::string& name, const Json& doc, const std::string& file) {
    activateScene(std::make_unique<Scene>(name, sceneIndex(name)), doc, file);
}

void World::activateScene(std::unique_ptr<Scene> s, const Json& doc, const std::string& file) {
    flushDestroys();
    // The old scene goes first, with its callbacks.
    if (active_) {
        while (!active_->roots_.empty()) discard(active_->roots_.back().get());
    }
    active_ = std::move(s);
    Scene* scene = active_.get();
    LoadContext ctx;
    ctx.file = file;
    std::vector<GameObject*> roots;
    if (doc.contains("objects") && doc["objects"].is_array()) {
        for (auto& node : doc["objects"]) {
            Json expanded = buildTreeDoc(node, ctx, 0);
            if (GameObject* g = buildTree(expanded, nullptr, ctx, scene)) roots.push_back(g);
        }
    } else if (!doc.empty()) {
        ctx.error("a scene needs an \"objects\" list");
    }
    ctx.roots = roots;
    ctx.runFixups();
    addContentErrors(ctx.errors);
    std::vector<Ref<GameObject>> woken(roots.begin(), roots.end());
    for (auto& r : woken)
        if (r) wake(r.get());
    // Every live behaviour hears of the new scene, the kept-alive ones included.
    int index = scene->buildIndex();
    std::vector<Ref<Behaviour>> all;
    forEachObject(
        [&](GameObject* g) {
            for (auto& c : g->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
        },
        false);
    for (auto& b : all)
        if (b && b->gameObject()->activeInHierarchy()) b->onLevelWasLoaded(index);
    ELOG_INFO("scene '{}' loaded (index {})", scene->name(), index);
    std::string name = scene->name();
    sceneLoaded_.invoke(name, index);
    runHooks(Phase::AfterSceneSwitch);
}

void World::switchScenes() {
    if (pendingSync_) {
        std::string name = *pendingSync_;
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
    if (!op->allowSceneActivation || op->readFrame_ >= clock_.frameCount()) return;
    asyncQueue_.pop_front();
    auto doc = op->doc_;
    activateScene(std::make_unique<Scene>(op->name_, sceneIndex(op->name_)), *doc,
                  (cfg_.contentRoot / "scenes" / (op->name_ + ".json")).string());
    op->doc_.reset();
    op->progress_ = 1;
    op->done_ = true;
}

}  // namespace engine

#include "engine/ui/Atlas.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/WorldService.h"

#include <algorithm>
#include <map>

namespace engine::ui {

namespace {

const std::vector<std::string> kAtlasExt{".atlas"};

struct AtlasCache {
    explicit AtlasCache(World&) {}
    std::map<std::string, std::shared_ptr<const Atlas>> byPath;
};

std::string lastPart(const std::string& p) {
    auto s = p.find_last_of('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

Vec4 readVec4(const Json& j) {
    if (!j.is_array() || j.size() != 4) return {};
    Vec4 v;
    float* f[4] = {&v.x, &v.y, &v.z, &v.w};
    for (size_t i = 0; i < 4; ++i) *f[i] = j[i].is_number() ? j[i].get<float>() : 0.0f;
    return v;
}

}  // namespace

const SpriteData* Atlas::sprite(const std::string& n) const {
    auto it = index_.find(n);
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> Atlas::spriteNames() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (auto& s : sprites_) out.push_back(s.name);
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& path) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        ELOG_ERROR("atlas {}: not an atlas file (an object with a \"sprites\" list)", path);
        return nullptr;
    }
    auto a = std::make_shared<Atlas>();
    a->path_ = path;
    a->name_ = lastPart(path);
    if (doc.contains("texture") && doc["texture"].is_string()) a->texture_ = doc["texture"].get<std::string>();
    for (auto& s : doc["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            ELOG_ERROR("atlas {}: a sprite without a name is skipped", path);
            continue;
        }
        SpriteData d;
        d.name = s["name"].get<std::string>();
        auto num = [&](const char* k) { return s.contains(k) && s[k].is_number() ? s[k].get<int>() : 0; };
        d.x = num("x");
        d.y = num("y");
        d.width = num("width");
        d.height = num("height");
        if (s.contains("border")) d.border = readVec4(s["border"]);
        if (s.contains("padding")) d.padding = readVec4(s["padding"]);
        if (a->index_.count(d.name)) {
            ELOG_ERROR("atlas {}: sprite '{}' appears twice; the first one counts", path, d.name);
            continue;
        }
        a->index_[d.name] = a->sprites_.size();
        a->sprites_.push_back(std::move(d));
    }
    return a;
}

std::shared_ptr<const Atlas> Atlas::load(World& w, const std::string& pathOrName, bool logMissing) {
    if (pathOrName.empty()) return nullptr;
    auto& cache = worldService<AtlasCache>(w);
    auto& res = w.resources();
    std::string path = pathOrName;
    if (!res.findFile(path, kAtlasExt)) {
        // A bare name: the first atlas file of that name.
        path.clear();
        for (auto& p : res.list("", kAtlasExt))
            if (lastPart(p) == pathOrName) {
                path = p;
                break;
            }
    }
    if (path.empty()) {
        if (logMissing) ELOG_ERROR("atlas '{}' not found", pathOrName);
        return nullptr;
    }
    auto it = cache.byPath.find(path);
    if (it != cache.byPath.end()) return it->second;
    auto file = res.findFile(path, kAtlasExt);
    auto text = files::read(*file);
    if (!text) {
        ELOG_ERROR("atlas {}: cannot read {}", path, file->string());
        return nullptr;
    }
    std::shared_ptr<const Atlas> a = parse(*text, path);
    if (a) cache.byPath[path] = a;
    return a;
}

std::shared_ptr<const Atlas> Atlas::load(const std::string& pathOrName, bool logMissing) {
    return load(World::current(), pathOrName, logMissing);
}

std::vector<std::shared_ptr<const Atlas>> Atlas::loadAll(World& w, const std::string& folder) {
    std::vector<std::shared_ptr<const Atlas>> out;
    for (auto& p : w.resources().list(folder, kAtlasExt))
        if (auto a = load(w, p)) out.push_back(a);
    return out;
}

}  // namespace engine::ui

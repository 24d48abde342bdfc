/*
 * Reads sprite atlases from JSON files in the world's resources and finds sprites in them by name.
 * load() resolves a path or bare name, looks in the world's cache, and otherwise reads the file
 * and passes its text through parse() to read(). A faulty sprite entry is reported and skipped
 * while the rest of the atlas still loads. checkAtlases() goes over all atlas files with read()
 * alone, leaving the cache untouched.
 */
#include "engine/ui/Atlas.h"

#include "engine/ContentChecks.h"
#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Describe.h"

#include <algorithm>
#include <map>

namespace engine::ui {

namespace {

const std::vector<std::string> kAtlasExt{".atlas"};

// Kept as a service of the world, so worlds do not share loaded atlases.
struct AtlasCache {
    explicit AtlasCache(World&) {}
    std::map<std::string, std::shared_ptr<const Atlas>> byPath;
};

std::string lastPart(const std::string& p) {
    // "ui/icons" gives "icons"; a path without a slash is returned whole.
    auto s = p.find_last_of('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

bool readSprite(ContentReader r, SpriteData& d) {
    if (!r.valid()) return false;
    auto name = r.get<std::string>("name");
    if (!name) {
        // Reports just a missing name; one that is present but cannot be read adds no message
        // here. The sprite is skipped in both cases.
        if (!r.has("name")) r.error("name", "a sprite without a name is skipped");
        return false;
    }
    d.name = *name;
    d.x = r.get<int>("x", 0);
    d.y = r.get<int>("y", 0);
    d.width = r.get<int>("width", 0);
    d.height = r.get<int>("height", 0);
    d.border = r.get<Vec4>("border", {});
    d.padding = r.get<Vec4>("padding", {});
    r.finish();
    return true;
}

}  // namespace

// Every atlas file under Resources.
int checkAtlases(World& w) {
    // Errors are counted in a context per file and returned. Calling parse() here would also add
    // them to the current world's total.
    int errors = 0;
    for (auto& path : w.resources().list("", kAtlasExt)) {
        auto file = w.resources().findFile(path, kAtlasExt);
        auto text = file ? files::read(*file) : std::nullopt;
        LoadContext ctx;
        ctx.file = "atlas " + path;
        if (!text) ctx.error("cannot be read");
        else Atlas::read(*text, path, ctx);
        errors += ctx.errors;
    }
    return errors;
}

// The pointer refers into the atlas, so the caller must keep the atlas alive while using it.
const SpriteData* Atlas::sprite(const std::string& n) const {
    auto it = index_.find(n);
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> Atlas::spriteNames() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (auto& s : sprites_) out.push_back(s.name);
    // Sorts a copy; sprites_ itself stays in file order, which index_ depends on.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& path) {
    LoadContext ctx;
    ctx.file = "atlas " + path;
    auto a = read(text, path, ctx);
    // Text may be parsed without a current world, in which case the errors are logged in the
    // context but added to no total.
    if (auto* w = World::currentOrNull()) w->addContentErrors(ctx.errors);
    return a;
}

// Returns null if the text does not parse or has no sprites list. Problems with single sprites go
// to ctx, and the atlas is still returned, possibly empty.
std::shared_ptr<Atlas> Atlas::read(const std::string& text, const std::string& path, LoadContext& ctx) {
    auto doc = ContentReader::parse(text, ctx);
    if (!doc) return nullptr;
    ContentReader r(*doc, ctx);
    const Json* sprites = r.list("sprites");
    if (!sprites) {
        if (!r.has("sprites")) ctx.error("not an atlas file (an object with a \"sprites\" list)");
        return nullptr;
    }
    auto a = std::make_shared<Atlas>();
    a->path_ = path;
    a->name_ = lastPart(path);
    a->texture_ = r.get<std::string>("texture", "");
    r.finish();
    for (size_t i = 0; i < sprites->size(); ++i) {
        SpriteData d;
        if (!readSprite(r.element((*sprites)[i], "sprite " + std::to_string(i)), d)) continue;
        if (a->index_.count(d.name)) {
            ctx.error("sprite '" + d.name + "' appears twice; the first one counts");
            continue;
        }
        // The size before the push is the position the sprite is about to take. The name must be
        // used here, before d is moved from.
        a->index_[d.name] = a->sprites_.size();
        a->sprites_.push_back(std::move(d));
    }
    return a;
}

std::shared_ptr<const Atlas> Atlas::load(World& w, const std::string& pathOrName, bool logMissing) {
    if (pathOrName.empty()) return nullptr;
    auto& cache = w.service<AtlasCache>();
    auto& res = w.resources();
    std::string path = pathOrName;
    // An exact path wins over a bare name.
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
    // The key is the resolved path, so a bare name and its full path share one atlas.
    auto it = cache.byPath.find(path);
    if (it != cache.byPath.end()) return it->second;
    auto file = res.findFile(path, kAtlasExt);
    auto text = files::read(*file);
    if (!text) {
        ELOG_ERROR("atlas {}: cannot read {}", path, file->string());
        return nullptr;
    }
    std::shared_ptr<const Atlas> a = parse(*text, path);
    // Failures are not cached, so a later load tries the file again.
    if (a) cache.byPath[path] = a;
    return a;
}

std::shared_ptr<const Atlas> Atlas::load(const std::string& pathOrName, bool logMissing) {
    return load(World::current(), pathOrName, logMissing);
}

std::vector<std::shared_ptr<const Atlas>> Atlas::loadAll(World& w, const std::string& folder) {
    std::vector<std::shared_ptr<const Atlas>> out;
    // Files that fail to load are left out of the result.
    for (auto& p : w.resources().list(folder, kAtlasExt))
        if (auto a = load(w, p)) out.push_back(a);
    return out;
}

}  // namespace engine::ui

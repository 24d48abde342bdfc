/*
 * Finds content files under the Resources folder by path without extension, and loads them as
 * texts or templates. open() sets the root and rescan() builds the index that every look-up uses,
 * so files added later stay unseen until the next rescan. Loaded assets are shared through two
 * caches; parsed template documents are kept separately, so dropping a cached template need not
 * cost a new parse.
 */
#include "engine/Resources.h"
#include "engine/ResourceRevision.h"

#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/Describe.h"

namespace engine {

namespace fs = std::filesystem;

const std::vector<std::string>& Resources::textExtensions() {
    // The order is the preference: for a path that exists as both .json and .txt, loadText takes
    // the .json file.
    static const std::vector<std::string> e{".json", ".xml", ".txt", ".bytes", ".csv"};
    return e;
}

Resources& Resources::current() { return World::current().resources(); }

// Gives paths the form of the index keys: "\UI\Main/" becomes "UI/Main". Doubled slashes inside
// the path stay.
std::string Resources::normalise(const std::string& path) {
    std::string p = path;
    for (auto& c : p)
        if (c == '\\') c = '/';
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

void Resources::open(const fs::path& contentRoot) {
    resRoot_ = contentRoot / "Resources";
    rescan();
}

namespace {
// Rises with every rescan, even one that finds no folder, so a holder of derived data can compare
// numbers to see that the index was rebuilt.
uint64_t g_indexRevision = 0;
}  // namespace

uint64_t resourceIndexRevision() { return g_indexRevision; }

void Resources::rescan() {
    ++g_indexRevision;
    index_.clear();
    textCache_.clear();
    templateCache_.clear();
    parsed_.clear();
    std::error_code ec;
    if (!fs::is_directory(resRoot_, ec)) return;
    // An error while moving through the folders ends the scan without a throw; what was indexed
    // before it stays.
    for (auto it = fs::recursive_directory_iterator(resRoot_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The listing's paths start with the root: their relative part needs no look-up of links.
        fs::path rel = it->path().lexically_relative(resRoot_);
        std::string ext = rel.extension().string();
        // "UI/Main.json" is stored under key "UI/Main" and extension ".json", so files differing
        // only in extension share one key.
        std::string key = (rel.parent_path() / rel.stem()).generic_string();
        index_[key][ext] = it->path();
    }
}

std::optional<fs::path> Resources::findFile(const std::string& path, const std::vector<std::string>& exts) const {
    auto it = index_.find(normalise(path));
    if (it == index_.end()) return std::nullopt;
    for (auto& e : exts) {
        auto f = it->second.find(e);
        if (f != it->second.end()) return f->second;
    }
    return std::nullopt;
}

// True for a file of any extension, so it does not promise that loadText or loadTemplate finds
// something.
bool Resources::exists(const std::string& path) const { return index_.count(normalise(path)) > 0; }

// Returns the same object for repeated calls while it is cached. A failed load gives null and is
// not cached, so the next call tries again.
std::shared_ptr<const TextAsset> Resources::loadText(const std::string& path) {
    std::string key = normalise(path);
    auto c = textCache_.find(key);
    if (c != textCache_.end()) return c->second;
    auto file = findFile(key, textExtensions());
    if (!file) return nullptr;
    auto text = files::read(*file);
    if (!text) {
        ELOG_ERROR("cannot read resource {}", file->string());
        return nullptr;
    }
    auto a = std::make_shared<TextAsset>();
    a->path = key;
    a->name = file->stem().string();
    a->extension = file->extension().string();
    a->text = std::move(*text);
    textCache_[key] = a;
    return a;
}

std::shared_ptr<const Template> Resources::loadTemplate(const std::string& path) {
    std::string key = normalise(path);
    auto c = templateCache_.find(key);
    if (c != templateCache_.end()) return c->second;
    auto file = findFile(key, {".prefab"});
    if (!file) return nullptr;
    auto text = files::read(*file);
    if (!text) return nullptr;
    auto t = std::make_shared<Template>();
    t->path = key;
    // Read again after the cache dropped it: parsed again only when its text changed.
    t->root = parsed_.find(file->string(), *text);
    if (!t->root) {
        LoadContext ctx;
        ctx.file = file->string();
        auto doc = ContentReader::parse(*text, ctx);
        if (!doc) return nullptr;
        if (!doc->is_object()) {
            ctx.error("a template holds one JSON object");
            return nullptr;
        }
        t->root = std::make_shared<const Json>(std::move(*doc));
        // Kept under the full file path with its text, so that find() above can tell whether the
        // file has changed.
        parsed_.keep(file->string(), std::move(*text), t->root);
    }
    templateCache_[key] = t;
    return t;
}

std::vector<std::string> Resources::list(const std::string& folder, const std::vector<std::string>& exts) const {
    std::string f = normalise(folder);
    std::vector<std::string> out;
    for (auto& [key, files] : index_) {
        // The slash test keeps out neighbours: folder "UI" takes "UI/Main" but not "UIOld/Main" or
        // the key "UI" itself. An empty folder takes all keys.
        if (!f.empty() && !(key.size() > f.size() && key.compare(0, f.size(), f) == 0 && key[f.size()] == '/'))
            continue;
        for (auto& e : exts)
            if (files.count(e)) {
                out.push_back(key);
                // One match is enough; without the break a key with two matching extensions would
                // be listed twice.
                break;
            }
    }
    return out;  // std::map keeps them sorted
}

std::vector<std::shared_ptr<const TextAsset>> Resources::loadAllText(const std::string& folder) {
    // Every text file counts, also two of one name with different extensions.
    std::vector<std::shared_ptr<const TextAsset>> out;
    for (auto& key : list(folder, textExtensions())) {
        auto& files = index_.at(key);
        bool first = true;
        for (auto& e : textExtensions()) {
            auto f = files.find(e);
            if (f == files.end()) continue;
            // loadText picks the first extension too, so that file goes through the cache. The
            // cache has one slot per key, so the others are read anew on every call.
            if (first) {
                first = false;
                if (auto a = loadText(key)) out.push_back(a);
                continue;
            }
            auto text = files::read(f->second);
            if (!text) continue;
            auto a = std::make_shared<TextAsset>();
            a->path = key;
            a->name = f->second.stem().string();
            a->extension = e;
            a->text = std::move(*text);
            out.push_back(a);
        }
    }
    return out;
}

namespace {
template <class Cache>
size_t dropUnheld(Cache& cache) {
    // A count of 1 means that only the cache still holds the asset.
    return std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}
}  // namespace

// Returns how many assets were dropped. The index and the parsed documents stay, so dropped assets
// can be loaded again without a rescan.
size_t Resources::unloadUnusedAssets() { return dropUnheld(textCache_) + dropUnheld(templateCache_); }

std::vector<std::string> Resources::listTemplates(const std::string& folder) const { return list(folder, {".prefab"}); }

}  // namespace engine

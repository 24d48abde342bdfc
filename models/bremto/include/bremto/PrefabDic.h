#pragma once
// Object templates by name. Names in the asset list (filled at start-up from the bundle list)
// load from "Movie/<bundle>/<name>"; every other name from "QD/Prefab/" plus the hero folder
// picked by the name's fourth character. The 50 most recently used templates stay cached.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Template;
}

namespace models::bremto {

class PrefabDic {
public:
    static constexpr size_t kCacheSize = 50;

    struct CachedTemplate {
        std::string name;
        std::shared_ptr<const engine::Template> prefab;
    };

    // The template, or none when no folder holds it (nothing is cached then).
    std::shared_ptr<const engine::Template> Item(std::string_view name);
    // Whether the name is in the asset list; templates under "QD/Prefab/" do not count.
    bool ContainsKey(std::string_view name) const;
    // Records that assetName lives in the bundle assetBundleName. A name registered already keeps
    // its first bundle, and false is returned.
    bool addAssetBundleItem(const std::string& assetBundleName, const std::string& assetName);

    // The resource path a name loads from.
    std::string pathOf(std::string_view name) const;
    // The hero folder for a name outside the asset list ("Player/", ..., or "").
    static std::string_view heroFolder(std::string_view name);

    // Asset name to bundle name.
    std::map<std::string, std::string, std::less<>> assetBundleAssetDic;
    // Oldest first, most recently used last.
    std::vector<CachedTemplate> prefabCache;
};

}  // namespace models::bremto

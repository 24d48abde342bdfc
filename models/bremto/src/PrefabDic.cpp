/*
 * Turns a prefab name into a resource path, loads the template and keeps the most recently used
 * ones in a small cache.
 */
#include "bremto/PrefabDic.h"

#include "engine/World.h"

#include <algorithm>

namespace models::bremto {

// The character at position 3 picks the folder. Other characters and names under four characters
// add none, so the file is sought directly in QD/Prefab/.
std::string_view PrefabDic::heroFolder(std::string_view name) {
    if (name.size() < 4) return "";
    switch (name[3]) {
        case '1': return "Player/";
        case '2': return "Violet/";
        case '3': return "Ely/";
        case '4': return "Ayan/";
        case '5': return "Emma/";
        case '6': return "Sansa/";
        case '7': return "Holly/";
        case '8': return "Chloe/";
        default: return "";
    }
}

// A bundle listing wins over the folder rule. Unlisted, "abc2x0" becomes
// "QD/Prefab/Violet/abc2x0".
std::string PrefabDic::pathOf(std::string_view name) const {
    auto listed = assetBundleAssetDic.find(name);
    if (listed != assetBundleAssetDic.end()) return "Movie/" + listed->second + "/" + std::string(name);
    return "QD/Prefab/" + std::string(heroFolder(name)) + std::string(name);
}

std::shared_ptr<const engine::Template> PrefabDic::Item(std::string_view name) {
    auto hit = std::find_if(prefabCache.begin(), prefabCache.end(), [&](auto& e) { return e.name == name; });
    if (hit != prefabCache.end()) {
        // Moves the hit to the end, so the front is the entry unused for longest: a hit on A turns
        // A, B, C into B, C, A.
        std::rotate(hit, hit + 1, prefabCache.end());
        return prefabCache.back().prefab;
    }
    auto prefab = engine::Resources::current().loadTemplate(pathOf(name));
    // A failed load is not cached, so the next request tries again.
    if (!prefab) return nullptr;
    prefabCache.push_back({std::string(name), prefab});
    if (prefabCache.size() > kCacheSize) prefabCache.erase(prefabCache.begin());
    return prefab;
}

bool PrefabDic::ContainsKey(std::string_view name) const { return assetBundleAssetDic.contains(name); }

bool PrefabDic::addAssetBundleItem(const std::string& assetBundleName, const std::string& assetName) {
    return assetBundleAssetDic.emplace(assetName, assetBundleName).second;
}

}  // namespace models::bremto

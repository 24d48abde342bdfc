/*
 * Loads templates from a list of paths and files them by object name; a bad path is logged and the
 * rest still load.
 */
#include "bremto/TemplateDic.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace models::bremto {

// The name in the template's root wins. Otherwise the last part of the path serves: "a/b/sword"
// gives "sword".
std::string templateObjectName(const engine::Template& t) {
    if (t.root->is_object() && t.root->contains("name") && (*t.root)["name"].is_string())
        return (*t.root)["name"].get<std::string>();
    auto slash = t.path.rfind('/');
    return slash == std::string::npos ? t.path : t.path.substr(slash + 1);
}

void fillTemplateDic(const std::vector<std::string>& paths, TemplateDic& out, const std::string& owner) {
    for (auto& path : paths) {
        if (path.empty()) continue;
        auto t = engine::Resources::current().loadTemplate(path);
        if (!t) {
            ELOG_ERROR("content error: {}: template \"{}\" does not exist", owner, path);
            continue;
        }
        std::string name = templateObjectName(*t);
        // The first template of a name stays, including one that was in out before the call.
        if (!out.emplace(name, t).second)
            ELOG_ERROR("content error: {}: a second template named \"{}\" (\"{}\") is skipped", owner, name, path);
    }
}

}  // namespace models::bremto

#include "bremto/MatDic.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"

std::shared_ptr<const Material> MatDic::Item(std::string_view name) const {
    std::string path = "QD/Materials/" + std::string(name);
    auto file = engine::Resources::current().findFile(path, {".mat"});
    if (!file) return nullptr;
    auto text = engine::files::read(*file);
    if (!text) return nullptr;
    auto doc = engine::Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        ELOG_ERROR("material \"{}\" ({}) is not a JSON object", path, file->string());
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    m->name = std::string(name);
    m->path = std::move(path);
    m->properties = std::move(doc);
    return m;
}

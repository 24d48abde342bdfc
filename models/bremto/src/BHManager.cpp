#include "bremto/BHManager.h"

#include "engine/render/RenderWorld.h"
#include "engine/Log.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<BHManager> BHManager::my;

void BHManager::describe(engine::TypeInfo<BHManager>& t) {
    t.base<engine::Behaviour>();
    t.field("typeName", &BHManager::typeName);
    t.field("sceneNames", &BHManager::sceneNames);
    t.field("materials", &BHManager::materials);
}

std::shared_ptr<engine::Material> BHManager::materialAt(size_t i) const {
    if (i >= materials.size() || materials[i].empty()) return nullptr;
    return engine::RenderWorld::of(world()).material(materials[i]);
}

// A scene name whose pair is incomplete is skipped, and the next one still takes the next pair.
// A scene name listed twice keeps its first pair (a logged content error).
void BHManager::awake() {
    my = this;
    materialsDic.clear();
    typeDic.clear();
    for (size_t j = 0; j < sceneNames.size(); ++j) {
        auto a = materialAt(2 * j);
        auto b = materialAt(2 * j + 1);
        if (!a || !b) continue;
        if (materialsDic.contains(sceneNames[j])) {
            ELOG_ERROR("content error: BHManager on \"{}\": scene \"{}\" is listed twice", name(), sceneNames[j]);
            continue;
        }
        materialsDic[sceneNames[j]] = {a, b};
        typeDic[sceneNames[j]] = j < typeName.size() ? typeName[j] : std::string();
    }
    typeName.clear();
    sceneNames.clear();
    materials.clear();
    isStart = true;
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BHManager)

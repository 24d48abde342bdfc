/*
 * On awake, turns the described list of material sets into matDic, keyed by set name, and makes
 * itself the instance found through my.
 */
#include "bremto/MaterialsManager.h"
#include "engine/Log.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<MaterialsManager> MaterialsManager::my;

void MaterialsManager::describe(engine::TypeInfo<MaterialsManager>& t) {
    t.base<engine::Behaviour>();
    t.field("materialManager", &MaterialsManager::materialManager);
}

// A set name listed twice keeps its first set (a logged content error).
void MaterialsManager::awake() {
    my = this;
    matDic.clear();
    if (materialManager.empty()) return;
    for (auto& m : materialManager)
        if (!matDic.emplace(m.materialsName, m).second)
            ELOG_ERROR("content error: MaterialsManager on \"{}\": set \"{}\" is listed twice", name(), m.materialsName);
    // The map holds its own copies, so the list is no longer needed.
    materialManager.clear();
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::MaterialsManager)

/*
 * Serves as the hub that other components reach through QDManager::my. Its awake sets that
 * pointer, starts with fresh dictionaries and joins two parallel lists into aniDic, from which
 * OvrinChar looks up clips by category.
 */
#include "bremto/QDManager.h"
#include "engine/Log.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<QDManager> QDManager::my;

void QDManager::describe(engine::TypeInfo<QDManager>& t) {
    t.base<engine::Behaviour>();
    t.field("aniIndex", &QDManager::aniIndex);
    t.field("aniName", &QDManager::aniName);
    t.method("aniSort", &QDManager::aniSort);
}

void QDManager::awake() {
    my = this;
    prefabDic = PrefabDic{};
    materialsDic = MatDic{};
    // Must run before the lists are emptied below, as they are its only source.
    buildAniDic();
    aniIndex.clear();
    aniIndex.shrink_to_fit();
    aniName.clear();
    aniName.shrink_to_fit();
    isStart = true;
}

// An empty clip name adds no category. A category listed twice keeps its first clip, and clip
// names without a category are skipped; both are content errors.
void QDManager::buildAniDic() {
    aniDic.clear();
    // aniIndex holds the clips and aniName the categories: "03" and "run" at the same position
    // give aniDic["run"] = "03".
    for (size_t i = 0; i < aniIndex.size(); ++i) {
        if (aniIndex[i].empty()) continue;
        if (i >= aniName.size()) {
            ELOG_ERROR("QDManager on \"{}\": clip \"{}\" (entry {}) has no animation category", name(), aniIndex[i], i);
            continue;
        }
        if (!aniDic.emplace(aniName[i], aniIndex[i]).second)
            ELOG_ERROR("QDManager on \"{}\": animation category \"{}\" is listed twice; the first clip \"{}\" is kept",
                       name(), aniName[i], aniDic[aniName[i]]);
    }
}

// Sorts by clip name and swaps the categories along, so pairs stay together as long as both lists
// have the same length.
void QDManager::aniSort() {
    for (size_t i = 0; i < aniIndex.size(); ++i)
        for (size_t j = i + 1; j < aniIndex.size(); ++j)
            if (aniIndex[i] > aniIndex[j]) {
                std::swap(aniIndex[i], aniIndex[j]);
                if (j < aniName.size()) std::swap(aniName[i], aniName[j]);
            }
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::QDManager)

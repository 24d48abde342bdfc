/*
 * Fills appearDic from the loaded template paths at creation, publishes the component through my,
 * and drops the paths, so awake can fill the dictionary only once.
 */
#include "bremto/AppearManager.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<AppearManager> AppearManager::my;

void AppearManager::describe(engine::TypeInfo<AppearManager>& t) {
    t.base<engine::Behaviour>();
    t.field("appearManager", &AppearManager::appearManager);
}

void AppearManager::awake() {
    my = this;
    appearDic.clear();
    fillTemplateDic(appearManager, appearDic, "AppearManager on \"" + name() + "\"");
    appearManager.clear();
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::AppearManager)

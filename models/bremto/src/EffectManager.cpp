/*
 * On awake, makes itself the instance found through my, has fillTemplateDic build effectDic afresh
 * from the described list, and then empties that list.
 */
#include "bremto/EffectManager.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<EffectManager> EffectManager::my;

void EffectManager::describe(engine::TypeInfo<EffectManager>& t) {
    t.base<engine::Behaviour>();
    t.field("effectManager", &EffectManager::effectManager);
}

void EffectManager::awake() {
    my = this;
    effectDic.clear();
    fillTemplateDic(effectManager, effectDic, "EffectManager on \"" + name() + "\"");
    effectManager.clear();
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::EffectManager)

/*
 * On awake, makes itself the instance found through my, has fillTemplateDic build charDic afresh
 * from the described list, then empties that list.
 */
#include "bremto/CharGOManager.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<CharGOManager> CharGOManager::my;

void CharGOManager::describe(engine::TypeInfo<CharGOManager>& t) {
    t.base<engine::Behaviour>();
    t.field("charManager", &CharGOManager::charManager);
}

void CharGOManager::awake() {
    my = this;
    charDic.clear();
    fillTemplateDic(charManager, charDic, "CharGOManager on \"" + name() + "\"");
    charManager.clear();
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::CharGOManager)

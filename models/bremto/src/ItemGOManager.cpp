/*
 * On awake, makes itself the instance found through my, has fillTemplateDic build itemDic afresh
 * from the described list, then empties that list.
 */
#include "bremto/ItemGOManager.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<ItemGOManager> ItemGOManager::my;

void ItemGOManager::describe(engine::TypeInfo<ItemGOManager>& t) {
    t.base<engine::Behaviour>();
    t.field("itemManager", &ItemGOManager::itemManager);
}

void ItemGOManager::awake() {
    my = this;
    itemDic.clear();
    fillTemplateDic(itemManager, itemDic, "ItemGOManager on \"" + name() + "\"");
    itemManager.clear();
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::ItemGOManager)

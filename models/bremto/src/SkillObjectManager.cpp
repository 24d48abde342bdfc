/*
 * On awake, makes itself reachable through my and turns its list of template paths into a
 * dictionary by object name.
 */
#include "bremto/SkillObjectManager.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<SkillObjectManager> SkillObjectManager::my;

void SkillObjectManager::describe(engine::TypeInfo<SkillObjectManager>& t) {
    t.base<engine::Behaviour>();
    t.field("skillObjectManager", &SkillObjectManager::skillObjectManager);
}

void SkillObjectManager::awake() {
    my = this;
    // fillTemplateDic only adds, so entries left from before would be reported as duplicates.
    skillObjectDic.clear();
    fillTemplateDic(skillObjectManager, skillObjectDic, "SkillObjectManager on \"" + name() + "\"");
    skillObjectManager.clear();
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::SkillObjectManager)

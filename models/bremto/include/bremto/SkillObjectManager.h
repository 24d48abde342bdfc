#pragma once
// Object templates by object name, filled when the component is created from the editor array
// `skillObjectManager` (template paths; empty entries are skipped), which is dropped afterwards.
#include "bremto/TemplateDic.h"
#include "engine/Component.h"

namespace models::bremto {

class SkillObjectManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<SkillObjectManager>& t);
    static engine::Ref<SkillObjectManager> my;

    void awake() override;

    std::vector<std::string> skillObjectManager;
    TemplateDic skillObjectDic;
};

}  // namespace models::bremto

#pragma once
// Object templates by object name, filled when the component is created from the editor array
// `effectManager` (template paths; empty entries are skipped), which is dropped afterwards.
#include "bremto/TemplateDic.h"
#include "engine/Component.h"

namespace models::bremto {

class EffectManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<EffectManager>& t);
    static engine::Ref<EffectManager> my;

    void awake() override;

    std::vector<std::string> effectManager;
    TemplateDic effectDic;
};

}  // namespace models::bremto

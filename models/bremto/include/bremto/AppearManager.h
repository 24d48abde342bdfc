#pragma once
// Object templates by object name, filled when the component is created from the editor array
// `appearManager` (template paths; empty entries are skipped), which is dropped afterwards.
#include "bremto/TemplateDic.h"
#include "engine/Component.h"

namespace models::bremto {

class AppearManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AppearManager>& t);
    static engine::Ref<AppearManager> my;

    void awake() override;

    std::vector<std::string> appearManager;
    TemplateDic appearDic;
};

}  // namespace models::bremto

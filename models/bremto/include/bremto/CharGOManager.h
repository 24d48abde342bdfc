#pragma once
// Object templates by object name, filled when the component is created from the editor array
// `charManager` (template paths; empty entries are skipped), which is dropped afterwards.
#include "bremto/TemplateDic.h"
#include "engine/Component.h"

namespace models::bremto {

class CharGOManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CharGOManager>& t);
    static engine::Ref<CharGOManager> my;

    void awake() override;

    std::vector<std::string> charManager;
    TemplateDic charDic;
};

}  // namespace models::bremto

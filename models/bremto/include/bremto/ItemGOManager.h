#pragma once
// Object templates by object name, filled when the component is created from the editor array
// `itemManager` (template paths; empty entries are skipped), which is dropped afterwards.
#include "bremto/TemplateDic.h"
#include "engine/Component.h"

namespace models::bremto {

class ItemGOManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ItemGOManager>& t);
    static engine::Ref<ItemGOManager> my;

    void awake() override;

    std::vector<std::string> itemManager;
    TemplateDic itemDic;
};

}  // namespace models::bremto

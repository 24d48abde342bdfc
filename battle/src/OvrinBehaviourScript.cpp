#include "battle/OvrinBehaviourScript.h"

#include "engine/Describe.h"

#include <algorithm>

namespace battle {

void OvrinBehaviourScript::describe(engine::TypeInfo<OvrinBehaviourScript>& t) {
    t.base<engine::Behaviour>();
    t.field("className", &OvrinBehaviourScript::className);
}

std::vector<engine::Ref<OvrinBehaviourScript>>& OvrinBehaviourScript::OvrinScriptList() {
    static std::vector<engine::Ref<OvrinBehaviourScript>> list;
    return list;
}

void OvrinBehaviourScript::scriptListAdd() { OvrinScriptList().emplace_back(this); }

void OvrinBehaviourScript::scriptListRemove() {
    auto& list = OvrinScriptList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& r) { return r.get() == this; });
    if (it != list.end()) list.erase(it);
}

void OvrinBehaviourScript::start() {
    buffEffectDic.emplace();
    buffKeyList.emplace();
    setClassName();
    if (className == "CharBattle" || className == "BossChar") scriptListAdd();
}

// A destroyed participant's handle already tests false when its destroy callback runs, so the
// entries that no longer reach their participant leave (this one among them).
void OvrinBehaviourScript::onDestroy() {
    auto& list = OvrinScriptList();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
}

}  // namespace battle

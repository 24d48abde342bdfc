#include "battle/BattleStage.h"

#include "bremto/BHManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace battle {

engine::Ref<BattleStage> BattleStage::battleStage;

std::map<int, int>& BattleStage::HeroHpSet() {
    static std::map<int, int> heroHp;
    return heroHp;
}

void BattleStage::describe(engine::TypeInfo<BattleStage>& t) {
    t.base<engine::Behaviour>();
    t.field("isBlackScreen", &BattleStage::isBlackScreen);
    t.method("setBackScreen", &BattleStage::setBackScreen);
    t.method("setBackMatName", &BattleStage::setBackMatName);
}

void BattleStage::onEnable() { battleStage = engine::Ref<BattleStage>(this); }

void BattleStage::onDestroy() {
    if (battleStage.get() == this) battleStage.reset();
}

std::shared_ptr<engine::Material> BattleStage::darkMaterial() {
    auto* registry = models::bremto::BHManager::my.get();
    if (registry) {
        auto it = registry->materialsDic.find("BackScreen");
        if (it != registry->materialsDic.end() && !it->second.empty() && it->second[0]) return it->second[0];
    }
    ELOG_ERROR("back-screen: the background material registry has no \"BackScreen\" pair");
    return nullptr;
}

void BattleStage::setBackScreen() {
    auto dark = darkMaterial();
    if (!dark) return;
    isBlackScreen = true;
    setBackMat(dark);
}

void BattleStage::setBackMatName(std::string) {
    isBlackScreen = false;
    setBackMat(nullptr);
}

void BattleStage::setBackMat(const std::shared_ptr<engine::Material>& m) {
    auto* live = battleStage.get();
    engine::Transform* background = live ? live->transform()->find("MapTexture") : nullptr;
    if (!background) return;
    for (int i = 0; i < background->childCount(); ++i) {
        engine::GameObject* child = background->child(i)->gameObject();
        if (auto* r = child->getComponent<engine::Renderer>()) setMat(child->name(), r, m);
    }
}

void BattleStage::setMat(const std::string& name, engine::Renderer* r, const std::shared_ptr<engine::Material>& m) {
    if (m && m == darkMaterial()) {
        if (!tempMatDic.count(name)) tempMatDic[name] = r->sharedMaterial();
        r->setSharedMaterial(m);
        return;
    }
    auto it = tempMatDic.find(name);
    if (it == tempMatDic.end()) return;
    r->setSharedMaterial(it->second);
    tempMatDic.erase(it);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BattleStage)

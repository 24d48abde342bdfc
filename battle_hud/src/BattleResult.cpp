#include "battle_hud/BattleResult.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace battle_hud {

engine::Ref<BattleResult> BattleResult::my;

void BattleResult::describe(engine::TypeInfo<BattleResult>& t) {
    t.base<engine::Behaviour>();
    t.field("type", &BattleResult::type);
}

BattleResult* BattleResult::My() {
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(kPath) : nullptr;
    auto* screen = t ? t->gameObject()->getComponent<BattleResult>() : nullptr;
    if (screen) my = engine::Ref<BattleResult>(screen);
    return screen;
}

void BattleResult::onDestroy() {
    if (my.get() == this) my.reset();
}

void BattleResult::openVictory(const std::string& text) { open(battle::ResultType::Victory, text); }

void BattleResult::openPillageVictory(const std::string& text) { open(battle::ResultType::PillageVictory, text); }

void BattleResult::open(battle::ResultType result, const std::string& text) {
    type = result;
    reply = text;
    gameObject()->setActive(true);
    if (engine::Transform* panel = transform()->find(battle::resultName(result)))
        panel->gameObject()->setActive(true);
    ELOG_INFO("result screen: {} opens with {} characters", battle::resultName(result), text.size());
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleResult)

#include "territory/DefenceDeckMap.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ButtonMessage.h"
#include "models/BattleUnit.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/DefenceDeckUI.h"
#include "territory/TowerObject.h"
#include "territory/UnitNames.h"


namespace territory {

namespace {


int towerCell(int nType, const char* column) {
    auto* store = shell::AutoXmlParser::Instance.get();
    if (!store) return 0;
    const std::string& cell = store->getAttributeFind("ecastleweapon", "idataindex",
                                                      std::to_string(DefenceDeckMap::kFirstTowerRow + nType), column);
    const int v = engine::text::toInt(cell, 0);
    if (cell.empty() || v != engine::text::toInt(cell, -1))
        ELOG_ERROR("content error: sheet \"ecastleweapon\" row {} has no number in \"{}\"",
                   DefenceDeckMap::kFirstTowerRow + nType, column);
    return v;
}

// Removes a component while its object is inactive (before it ever ran).
void strip(engine::World& world, engine::Component* c) {
    if (c) world.destroyImmediate(c);
}

}  // namespace

void DefenceDeckMap::describe(engine::TypeInfo<DefenceDeckMap>& t) {
    t.base<engine::Behaviour>();
}

void DefenceDeckMap::initTileList() {
    listTileState.assign(kFirstTowerEntry, TileState::Hero);
    listTileState.resize(kEntries, TileState::None);
}

DefenceDeckUI* DefenceDeckMap::deckUI() {
    if (!deckUI_) deckUI_ = engine::Ref<DefenceDeckUI>(DefenceDeckUI::find());
    return deckUI_.get();
}

bool DefenceDeckMap::CreateTower(engine::Transform* tile, int nType) {
    if (!tile) return false;
    if (listTileState.empty()) initTileList();
    const std::string& name = tile->gameObject()->name();
    const int n = engine::text::toInt(name, 0);
    if (n < 1 || n > static_cast<int>(listTileState.size())) {
        ELOG_ERROR("error!! tower nIndex is {} tile.name is {} listTileState.Count={}", n, name, listTileState.size());
        return false;
    }
    engine::GameObject* tower = makeTower(nType);
    if (!tower) return false;
    tower->transform()->setParent(tile);
    tower->transform()->setLocalPosition({});
    tower->transform()->setLocalRotation(engine::Quat::euler(0, 270, 0));
    tower->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    tower->setName("Tower_Obj");
    auto* info = tower->addComponent<TowerObject>();
    info->TowerType = nType;
    info->BuildPrice = towerCell(nType, "igold");
    info->BuildCost = towerCell(nType, "icost");
    auto* box = tower->addComponent<engine::BoxCollider>();
    box->setCenter({0, 1, 0});
    box->setSize({2, 2, 2});
    auto* touch = tower->addComponent<engine::ui::ButtonMessage>();
    touch->setTarget(gameObject());
    touch->setFunctionName("TowerTouch");
    const int layer = world().tags().nameToLayer("Default");
    tower->setLayer(layer < 0 ? 0 : layer);
    shell::VelLib::setLayer(tower->transform(), layer < 0 ? 0 : layer);
    if (auto* clips = tower->getComponentInChildren<engine::Animation>()) clips->play("01");
    setTileState(n - 1, TileState::Tower);
    if (DefenceDeckUI* ui = deckUI()) ui->BuildPoint += info->BuildCost;
    return true;
}

// The template's copy, stripped of its battle unit, state machine and navigation agent before it
// is switched on.
engine::GameObject* DefenceDeckMap::makeTower(int nType) {
    const std::string name = std::to_string(kFirstTowerTemplate + nType);
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) {
        ELOG_ERROR("content error: no tower template \"{}\"", name);
        return nullptr;
    }
    engine::GameObject* waiting = world().createObject("TowerWaiting", transform());
    waiting->setActive(false);
    engine::GameObject* tower = world().instantiate(*prefab, waiting->transform());
    if (tower) {
        strip(world(), tower->getComponent<models::BattleUnit>());
        strip(world(), tower->getComponent("CharBattle"));  // the battle's tower parts stay in the battle
        strip(world(), tower->getComponent("CastleWeapon"));
        strip(world(), tower->getComponent("StateMachineBehaviour"));
        strip(world(), tower->getComponent<engine::NavMeshAgent>());
        tower->transform()->setParent(transform());
    }
    world().destroyImmediate(waiting);
    return tower;
}

int DefenceDeckMap::getTileIndex(engine::GameObject* obj) const {
    if (!obj) return -1;
    const engine::Vec3 at = obj->transform()->localPosition();
    for (int n = 1; n <= kEntries; ++n) {
        engine::Transform* tile = getTileToIndex(n - 1);
        if (!tile) continue;
        const engine::Vec3 p = tile->localPosition();
        if (p.x == at.x && p.y == at.y && p.z == at.z) return n;
    }
    return -1;
}

engine::Transform* DefenceDeckMap::getTileToIndex(int nIndex) const {
    return transform()->find(std::string(kTiles) + "/" + padded(nIndex + 1, 3));
}

void DefenceDeckMap::setTileState(int nIndex, TileState state) {
    if (listTileState.empty()) initTileList();
    if (nIndex >= 0 && nIndex < static_cast<int>(listTileState.size())) listTileState[nIndex] = state;
}

void DefenceDeckMap::setDefensePositionFromTileState() {
    auto* user = shell::UserData::userInfo.get();
    if (!user) return;
    for (int n = kFirstTowerEntry + 1; n <= kEntries; ++n) {
        engine::Transform* tower = transform()->find(std::string(kTiles) + "/" + padded(n, 3) + "/Tower_Obj");
        auto* info = tower ? tower->gameObject()->getComponent<TowerObject>() : nullptr;
        if (info) user->defensePosition[n - 1] = std::to_string(kFirstTowerRow + info->TowerType);
        else user->defensePosition[n - 1] = "-1";
    }
}

void DefenceDeckMap::setHeroSlot(int slot, int charIndex) {
    auto* user = shell::UserData::userInfo.get();
    if (!user || slot < 1 || slot > 10) return;
    for (int i = 0; i < 4; ++i) user->defensePosition[(slot - 1) * 4 + i] = std::to_string(charIndex);
}

int DefenceDeckMap::towerBudget() {
    auto* store = shell::AutoXmlParser::Instance.get();
    auto* user = shell::UserData::userInfo.get();
    if (!store || !user) return 0;
    const int row = 99011000 + user->fieldLevel;
    const std::string& cell = store->getAttributeFind("fieldbuild", "idataindex", std::to_string(row), "icastleweaponcost");
    const int v = engine::text::toInt(cell, -1);
    if (v < 0) {
        ELOG_ERROR("content error: sheet \"fieldbuild\" row {} has no tower budget \"icastleweaponcost\"", row);
        return 0;
    }
    return v;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::DefenceDeckMap)

/*
 * Puts the deployed heroes on the result panel's podium and takes them off again. deployedModels
 * turns the formation into model names; place picks the layout made for that many and fills its
 * numbered slots. In a slot the model copy becomes a child first and, on a victory, the hero's
 * experience panel second, and clear relies on that order. A hero's list index travels from place
 * to the panel, where ResultCharInfo loads and later saves by it.
 */
#include "ResultPodium.h"

#include "ResultParts.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/BattleResultChar.h"
#include "battle_hud/ResultCharInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/CellNumber.h"
#include "shell/ModelCopy.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

namespace battle_hud {

using battle::ResultType;

std::vector<std::string> ResultPodium::deployedModels() {
    std::vector<std::string> names;
    const auto& info = shell::UserData::userInfo;
    if (!info) return names;
    for (int p : info->battlePosition) {
        // Empty cells and unknown heroes leave no gap: cells 0, 3, 0, 7 give two names, which
        // stand in slots 1 and 2 of "CharPos/2".
        if (p <= 0) continue;
        const shell::Char* hero = info->formationHero(p);
        if (!hero) {
            ELOG_ERROR("result screen: the formation names hero {}, which the player does not have", p);
            continue;
        }
        names.push_back(shell::CellNumber::eightDigits(hero->DefIndex()));
        if (static_cast<int>(names.size()) == BattleResult::kPodiumSize) break;
    }
    return names;
}

void ResultPodium::place(BattleResult& screen, const std::vector<std::string>& names) {
    engine::Transform* layout = screen.getCharPos(static_cast<int>(names.size()));
    if (!layout) {
        if (!names.empty()) ELOG_ERROR("content error: no podium \"CharPos/{}\" on the {} panel", names.size(), battle::resultName(screen.type));
        return;
    }
    layout->gameObject()->setActive(true);
    const auto& info = shell::UserData::userInfo;
    for (size_t i = 0; i < names.size(); ++i) {
        // An empty name still uses up its slot number, so the names after it do not move up.
        if (names[i].empty()) continue;
        engine::Transform* slot = layout->find(std::to_string(i + 1));
        if (!slot) {
            ELOG_ERROR("content error: podium \"CharPos/{}\" has no slot {}", names.size(), i + 1);
            continue;
        }
        // Stays -1 when no hero in the list has this model; the first match wins, as the loop
        // stops once an index is found.
        int heroIndex = -1;
        if (info)
            for (size_t k = 0; k < info->charList.size() && heroIndex < 0; ++k)
                if (shell::CellNumber::eightDigits(info->charList[k].DefIndex()) == names[i]) heroIndex = static_cast<int>(k);
        placeModel(screen, *slot, names[i], heroIndex);
    }
}

void ResultPodium::placeModel(BattleResult& screen, engine::Transform& slot, const std::string& modelName, int heroIndex) {
    engine::GameObject* model = shell::ModelCopy::make(screen.world(), modelName, true);
    if (!model) return;
    model->setName(modelName);
    const auto& info = shell::UserData::userInfo;
    if (info && heroIndex >= 0) {
        const int weapon = info->charList[static_cast<size_t>(heroIndex)].WeaponIndex();
        if (weapon > 0) model->sendMessage("weaponSet", engine::Value(shell::CellNumber::eightDigits(weapon)));
    }
    // The local pose is set after parenting, so that the slot alone decides where the model stands
    // and which way it faces.
    model->transform()->setParent(&slot, false);
    model->transform()->setLocalPosition({});
    model->transform()->setLocalEulerAngles({});
    const float scale = BattleResult::kModelScale;
    model->transform()->setLocalScale({scale, scale, scale});
    childLayerSet(model->transform(), "UI");
    model->setActive(true);
    model->addComponent<BattleResultChar>();
    if (screen.type == ResultType::Victory) addHeroPanel(screen, slot, heroIndex);
}

void ResultPodium::addHeroPanel(BattleResult& screen, engine::Transform& slot, int heroIndex) {
    engine::GameObject* tpl = result::part(screen, "char");
    if (!tpl) {
        ELOG_ERROR("content error: no hero panel template \"{}/char\"", BattleResult::kPath);
        return;
    }
    engine::GameObject* panel = screen.world().instantiate(*tpl, &slot);
    panel->transform()->setLocalPosition({});
    panel->transform()->setLocalEulerAngles({});
    panel->transform()->setLocalScale({1, 1, 1});
    panel->setActive(true);
    // Starts the experience count; an index of -1 gives a panel at level 1 with no hero to write
    // back to.
    if (auto* charInfo = panel->getComponent<ResultCharInfo>()) charInfo->nameSet(heroIndex);
}

void ResultPodium::clear(BattleResult& screen) {
    for (int n = 1; n <= BattleResult::kPodiumSize; ++n) {
        engine::Transform* layout = screen.getCharPos(n);
        // place shows the layout it fills, so a hidden one is passed over.
        if (!layout || !layout->gameObject()->activeSelf()) continue;
        for (int s = 0; s < layout->childCount(); ++s) {
            engine::Transform* slot = layout->child(s);
            if (slot->childCount() == 0) continue;
            // The panel sits at child 1 and goes first, so that removing the model cannot shift
            // it. Its ResultCharInfo, when destroyed in mid-count, books the whole gain.
            if (screen.type == ResultType::Victory && slot->childCount() > 1) screen.world().destroy(slot->child(1)->gameObject());
            screen.world().destroy(slot->child(0)->gameObject());
        }
        layout->gameObject()->setActive(false);
    }
}

void ResultPodium::childLayerSet(engine::Transform* root, const std::string& layerName) {
    if (!root) return;
    const int layer = root->gameObject()->world().tags().nameToLayer(layerName);
    // A missing layer is noticed at the root, before any object has changed.
    if (layer < 0) {
        ELOG_ERROR("content error: no layer \"{}\"", layerName);
        return;
    }
    root->gameObject()->setLayer(layer);
    for (int i = 0; i < root->childCount(); ++i) childLayerSet(root->child(i), layerName);
}

}  // namespace battle_hud

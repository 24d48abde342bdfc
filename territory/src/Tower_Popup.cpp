/*
 * Shows the towers that can be built, with a turning point between browsing and placing. Enabling
 * the popup finds the deck, then fills the preview, name, icon list and figures for nSelectedTower
 * from the "ecastleweapon" sheet. Touching an icon changes that selection and redraws the details.
 * The build button checks points, gold and the chosen tile in that order, then hands the tower to
 * DefenceDeckMap and closes the popup. The tile must have been set through setSeletctedTile()
 * beforehand.
 */
#include "territory/Tower_Popup.h"

#include "RowCopy.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tags.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"

#include <algorithm>

namespace territory {

using Mode = DefenceDeckMap::_SceneMode;

namespace {

std::string inCode(const char* text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

// Tower types count from 0 and sheet rows from kFirstTowerRow, so type 2 reads row kFirstTowerRow
// + 2. Without a loaded store the text is empty.
std::string cell(int type, const std::string& column) {
    auto* store = shell::AutoXmlParser::Instance.get();
    return store ? store->getAttributeFind("ecastleweapon", "idataindex", std::to_string(DefenceDeckMap::kFirstTowerRow + type), column)
                 : std::string();
}

// The column itself depends on the language, so the name comes out in the player's language.
std::string towerName(int type) { return cell(type, shell::LanguageMgr::Instance().getSheetLanguageString("sstatusname")); }

struct Stat {
    const char* heading;
    const char* column;
};
// The order matters: entry 0 fills "StatIcon/Icon_1" and entry 6 fills "StatIcon/Icon_7".
// setTexts() loops to a fixed 7, so a change in the number of entries must be made there too.
constexpr Stat kStats[] = {{"내구력", "ihp"},        {"공격력", "iatt"},        {"방어력", "idef"},      {"쿨타임", "icooldown"},
                           {"공격거리", "iattrange"}, {"데미지범위", "iattscale"}, {"공격각도", "iattangle"}};

}  // namespace

void Tower_Popup::describe(engine::TypeInfo<Tower_Popup>& t) {
    t.base<engine::Behaviour>();
    t.field("nSelectedTower", &Tower_Popup::nSelectedTower);
    t.method("TowerButtonTouch", &Tower_Popup::TowerButtonTouch);
    t.method("BackButtonTouch", &Tower_Popup::BackButtonTouch);
    t.method("BuildButtonTouch", &Tower_Popup::BuildButtonTouch);
}

void Tower_Popup::lookUp() {
    engine::GameObject* map = engine::GameObject::findWithTag("Territory");
    deck = engine::Ref<DefenceDeckMap>(map ? map->getComponent<DefenceDeckMap>() : nullptr);
    deckUI = engine::Ref<DefenceDeckUI>(DefenceDeckUI::find());
}

void Tower_Popup::onEnable() {
    lookUp();
    createPreview(nSelectedTower);
    setLabel("TowerName", towerName(nSelectedTower));
    buildList();
    setTexts();
}

void Tower_Popup::onDisable() { destroyPreview(); }

void Tower_Popup::setSeletctedTile(engine::Transform* tile) { transSelectedTile = engine::Ref<engine::Transform>(tile); }

// A path that leads to no object or to no label is passed over without a log.
void Tower_Popup::setLabel(const std::string& path, const std::string& text) {
    engine::Transform* t = transform()->find(path);
    if (auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

void Tower_Popup::createPreview(int type) {
    engine::GameObject* tower = DefenceDeckMap::towerModel(world(), transform(), type);
    if (!tower) return;
    tower->transform()->setParent(transform(), false);
    tower->transform()->setLocalPosition({-167, -46, -123});
    tower->transform()->setLocalRotation(engine::Quat::euler(23.5f, 213, 14.5f));
    tower->transform()->setLocalScale({100, 100, 100});
    // destroyPreview() finds the model by this name, so the two must agree.
    tower->setName("Tower_Obj");
    // A negative layer number, should "UI" not be known, becomes layer 0.
    const int ui = std::max(0, world().tags().nameToLayer("UI"));
    tower->setLayer(ui);
    shell::VelLib::setLayer(tower->transform(), ui);
    if (auto* clips = tower->getComponentInChildren<engine::Animation>()) clips->play("01");
}

void Tower_Popup::destroyPreview() {
    engine::Transform* t = transform()->find("Tower_Obj");
    if (!t) return;
    // Detached first, so a search for "Tower_Obj" below the popup no longer finds the old model,
    // whenever its destruction completes. TowerButtonTouch() creates the next one straight
    // afterwards.
    t->setParent(nullptr);
    world().destroy(t->gameObject());
}

void Tower_Popup::buildList() {
    engine::Transform* list = transform()->find("Tower_Icon");
    auto* store = shell::AutoXmlParser::Instance.get();
    // The list is built while it holds just the template. Once copies exist the count is above 1,
    // so reopening the popup does not add them again.
    if (!list || !store || list->childCount() != 1) return;
    engine::Transform* first = list->child(0);
    const int rows = static_cast<int>(store->getSheetAttributeList("ecastleweapon", "idataindex").size());
    for (int i = 0; i < rows; ++i) {
        engine::Transform* entry = first;
        // Index 0 is the template itself and keeps its name; index 1 becomes "Tower_Icon2", index
        // 2 "Tower_Icon3".
        if (i > 0) entry = copyAlongX(first, i, kEntryStep, "Tower_Icon" + std::to_string(i + 1));
        if (entry->childCount() > 0)
            if (auto* label = entry->child(0)->gameObject()->getComponent<engine::ui::Label>()) label->setText(towerName(i));
        if (auto* sprite = entry->gameObject()->getComponent<engine::ui::Sprite>()) sprite->setSpriteName(cell(i, "iiconindex"));
    }
}

void Tower_Popup::setTexts() {
    const int t = nSelectedTower;
    for (int i = 0; i < 7; ++i)
        setLabel("StatIcon/Icon_" + std::to_string(i + 1) + "/Label", inCode(kStats[i].heading) + " " + cell(t, kStats[i].column));
    setLabel("LVText", "LV" + cell(t, "ilv"));
    setLabel("PriceText", cell(t, "igold"));
    setLabel("CostText", inCode("코스트:") + cell(t, "icost"));
    // Kept as a number for the points check in BuildButtonTouch(), because the label's text has a
    // prefix.
    nBuildPointCost = engine::text::toInt(cell(t, "icost"), 0);
}

void Tower_Popup::TowerButtonTouch(engine::GameObject* obj) {
    if (!obj || obj->name().rfind("Tower_Icon", 0) != 0) return;
    // "Tower_Icon" is 10 characters long, so "Tower_Icon3" leaves "3" and selects type 2. A bare
    // "Tower_Icon" leaves no number, and the test below ignores it.
    const int n = engine::text::toInt(obj->name().substr(10), 0);
    if (n < 1) return;
    destroyPreview();
    nSelectedTower = n - 1;
    createPreview(nSelectedTower);
    setLabel("TowerName", towerName(nSelectedTower));
    setTexts();
}

void Tower_Popup::BackButtonTouch(engine::GameObject*) {
    // Hiding the popup calls destroyPreview() again through onDisable(), which then finds nothing
    // and returns.
    destroyPreview();
    gameObject()->setActive(false);
}

void Tower_Popup::BuildButtonTouch(engine::GameObject*) {
    // Tries once more to find the deck and its UI, in case they were missing when the popup was
    // enabled.
    if (!deckUI || !deck) lookUp();
    if (!deckUI || !deck) return;
    if (!deckUI->IsEnoughPoint(nBuildPointCost)) {
        shell::PublicPopup::okPopupOpen(inCode(kPoorPoints));
        return;
    }
    engine::Transform* price = transform()->find("PriceText");
    auto* label = price ? price->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    // The price is read back from the label, so setTexts() must keep "PriceText" a bare number,
    // without a prefix such as the "LV" of the level.
    const int gold = label ? engine::text::toInt(label->text(), 0) : 0;
    auto* user = shell::UserData::userInfo.get();
    if (!user || user->resourcesGet(shell::ResourcesName::gold) < gold) {
        shell::PublicPopup::okPopupOpen(inCode(kPoorGold));
        return;
    }
    engine::Transform* tiles = deck->transform()->find(DefenceDeckMap::kTiles);
    // Tested before the scene mode changes, so a refusal leaves both the deck and the popup as
    // they were.
    if (!transSelectedTile || !tiles) {
        ELOG_INFO("tower popup: no tile is chosen; nothing is built");
        return;
    }
    deck->SceneMode(Mode::DragNewTower);
    // Price and point cost travel with the new tower; this method itself deducts neither.
    deck->CreateAlphaTower(tiles, nSelectedTower, gold, nBuildPointCost, transSelectedTile->localPosition());
    // Also removes the preview model, through onDisable().
    gameObject()->setActive(false);
    if (engine::Transform* b = deckUI->transform()->find(DefenceDeckUI::kBuildConfirm)) b->gameObject()->setActive(true);
    if (engine::Transform* b = deckUI->transform()->find(DefenceDeckUI::kCancel)) b->gameObject()->setActive(true);
    deck->heroMarks(true);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::Tower_Popup)

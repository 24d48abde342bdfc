/*
 * Turns a touch on a hub object into its action by looking up the object's name in a table. The
 * actions load scenes, open panels under the game scene or call back into the hub. Scene loads
 * share one order: check that the scene exists, hand the home units to the pool where needed, then
 * load. The coupon box and the deck mode are separate entry points outside the table.
 */
#include "HubButtons.h"

#include "territory/DefenceDeckUI.h"

#include "HubBadges.h"
#include "HubParts.h"
#include "battle/Option.h"
#include "bremto/QDManager.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/MainScene.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/MainUI.h"

#include <string>
#include <string_view>

namespace territory {

using namespace hub;

namespace {

// A plain function pointer, so the lambdas in the table cannot capture anything; whatever an
// action needs comes in as the hub or the touched object.
struct ButtonEntry {
    std::string_view name;
    void (*touch)(MainUI& hub, engine::GameObject* go);
};

}  // namespace

void HubButtons::returnHomeUnits() {
    // The hub can be open without a home scene, and then there are no units to hand back.
    if (shell::MainScene::my) shell::MainScene::my->setMoveHeroToManager();
}

// A scene the content does not have would leave home with its heroes handed back and nothing
// loaded: the button then changes nothing.
bool HubButtons::sceneThere(const char* name) {
    if (engine::World::current().sceneExists(name)) return true;
    ELOG_WARN("hub: the scene \"{}\" is not in the content; the button changes nothing", name);
    return false;
}

void HubButtons::loadScene(const char* name, bool returnUnits) {
    if (!sceneThere(name)) return;
    if (returnUnits) returnHomeUnits();
    shell::BlackScreenLoad::levelLoad(name);
}

// Keeps the same order as loadScene but goes through RN_Mgr, which is why it repeats the scene
// check itself.
void HubButtons::worldMap() {
    if (!sceneThere(kWorldMap)) return;
    returnHomeUnits();
    cutscenes::RN_Mgr::LoadLevel(kWorldMap);
}

// The territory level decides where the room opens: above kRoomSceneLevel it is a scene of its
// own, otherwise a panel that replaces the hub.
void HubButtons::heroRoom(MainUI& hub) {
    const auto& u = shell::UserData::userInfo;
    const auto* store = shell::AutoXmlParser::Instance.get();
    std::string_view cell;
    if (u && store && u->myTerritoryIndex)
        cell = store->getAttributeFind("territory", "idataindex", *u->myTerritoryIndex, "ilevel");
    // The cell stays empty when user data, tables or territory index are missing. Parsing then
    // fails, the error is logged and the panel is used.
    auto level = engine::text::parseInt64(cell);
    if (!level) ELOG_ERROR("content error: the player's \"territory\" row has no whole \"ilevel\" ('{}')", cell);
    if (level && *level > MainUI::kRoomSceneLevel) {
        loadScene("01013001", false);
        return;
    }
    showUnderGameScene("UI Root/CharRoomUI");
    hub.gameObject()->setActive(false);
}

// Buttons without a badge pass null as badgeHolder.
void HubButtons::showPanel(const char* path, engine::GameObject* badgeHolder) {
    showUnderGameScene(path);
    HubBadges::clearOn(badgeHolder);
}

void HubButtons::openOptions() {
    // The shared pointer may be unset, so the popup is then looked up by its path in the scene.
    battle::Option* option = battle::Option::my.get();
    if (!option) {
        auto* go = underGameScene("UI Root/Option");
        option = go ? go->getComponent<battle::Option>() : nullptr;
    }
    if (option) option->open(battle::OptionType::Main);
    else ELOG_ERROR("content error: no options popup \"GameScene/UI Root/Option\"");
}

// Both chat handlers climb two levels, from the button past its panel to the common parent.
// Opening hides only the button itself, so the rest of its panel stays visible.
void HubButtons::chatOpen(engine::GameObject* b) {
    auto* up = b->transform()->parent() ? b->transform()->parent()->parent() : nullptr;
    if (auto* other = up ? up->find("ChatB") : nullptr) other->gameObject()->setActive(true);
    b->setActive(false);
}

void HubButtons::chatClose(engine::GameObject* b) {
    auto* parent = b->transform()->parent();
    auto* up = parent ? parent->parent() : nullptr;
    if (auto* other = up ? up->find("ChatA/ChatA_Button") : nullptr) other->gameObject()->setActive(true);
    // Closing hides the whole panel that holds the button, not just the button, which is what
    // chatOpen switches on again.
    if (parent) parent->gameObject()->setActive(false);
}

void HubButtons::touch(MainUI& hub, engine::GameObject* go) {
    if (!go) return;
    // Built once, on the first touch. Names must match in full, including case, and the first
    // match ends the search, so a second entry with the same name would never run.
    static const ButtonEntry table[] = {
        {"ButtonA", [](MainUI&, engine::GameObject*) { loadScene("Castle", true); }},
        {"ButtonB", [](MainUI&, engine::GameObject*) { loadScene("Gold", true); }},
        {"ButtonC", [](MainUI&, engine::GameObject*) { loadScene("Forge", true); }},
        {"ButtonD", [](MainUI&, engine::GameObject*) { loadScene("Hero_Altar", true); }},
        {"Button_Plunder", [](MainUI&, engine::GameObject*) { loadScene("OM_Plunder_AA", true); }},
        {"Button_Boss", [](MainUI&, engine::GameObject*) { loadScene("RaidMap", true); }},
        {"Button_VIP", [](MainUI&, engine::GameObject*) { loadScene("OM_Bar", false); }},
        {"ConQuest", [](MainUI&, engine::GameObject*) { worldMap(); }},
        {"ButtonE", [](MainUI& h, engine::GameObject*) { heroRoom(h); }},
        {"ChatA_Button", [](MainUI&, engine::GameObject* b) { chatOpen(b); }},
        {"ChatB_Button", [](MainUI&, engine::GameObject* b) { chatClose(b); }},
        {"Button_Slaver", [](MainUI&, engine::GameObject*) { okDialog(kNotReady); }},
        {"Merchant", [](MainUI&, engine::GameObject*) { okDialog(kNotReady); }},
        {"Button_Mail", [](MainUI&, engine::GameObject* b) { showPanel("UI Root/RN_UI/ContinentReward", b); }},
        {"Button_Quest", [](MainUI&, engine::GameObject* b) { showPanel("UI Root/RN_UI/PlunderLog", b); }},
        {"Button_Record", [](MainUI&, engine::GameObject* b) { showPanel("UI Root/RN_UI/Achievement", b); }},
        {"Button_Guild", [](MainUI&, engine::GameObject*) { showPanel("UI Root/RN_UI/Popup_Clan", nullptr); }},
        {"User_Info", [](MainUI&, engine::GameObject*) { showPanel("UI Root/RN_UI/Popup_Profile", nullptr); }},
        {"OptionL", [](MainUI&, engine::GameObject*) { openOptions(); }},
        {"Button_Charge", [](MainUI& h, engine::GameObject* b) { h.CreateChargePopup(b); }},
        {"Button_Coupon", [](MainUI& h, engine::GameObject* b) { h.CreateCouponPopup(b); }},
        // The deck mode is entered by CameraZoomIn; the button itself changes nothing here.
        {"Button_Defence", [](MainUI&, engine::GameObject*) {}},
    };
    const std::string& name = go->name();
    for (const auto& entry : table)
        if (entry.name == name) {
            entry.touch(hub, go);
            return;
        }
}

void HubButtons::couponBox(MainUI& hub) {
    // An existing box is reused, so repeated calls only show it again.
    engine::GameObject* box = child(hub, MainUI::kCouponBox);
    if (!box) {
        auto* qd = models::bremto::QDManager::my.get();
        auto prefab = qd ? qd->prefabDic.Item(MainUI::kCouponBox) : nullptr;
        if (!prefab) {
            ELOG_ERROR("content error: no template \"{}\" for the coupon box", MainUI::kCouponBox);
            return;
        }
        box = hub.world().instantiate(*prefab, hub.transform());
        if (!box) return;
        // This name is what the lookup at the top searches for; without it the next call could
        // miss this copy and build another.
        box->setName(MainUI::kCouponBox);
        box->transform()->setLocalScale({1, 1, 1});
    }
    box->setActive(true);
}

// The panels are shown before the deck screen is looked up and told to prepare its map. If no deck
// screen is found, the panels stay open and that step is skipped.
void HubButtons::deckMode(MainUI& hub) {
    hub.gameObject()->setActive(false);
    showUnderGameScene("UI Root/VelUI/DefenseDeckUI");
    showUnderGameScene("UI Root/VelUI/ResourceTap");
    if (DefenceDeckUI* deck = DefenceDeckUI::find()) deck->prepareMap();
}

}  // namespace territory

/*
 * Builds the scene that the deck editor and its screen look up by name, on top of the home world,
 * and gives the tests short readers for it. The constructor registers tags first, then writes
 * materials and prefabs as JSON content, then hangs tiles, places, camera, panel, popup and dialog
 * into the tree, and ends with one loop step. Names and child order are part of the contract,
 * since both the tests and the editor find parts by them. The tower sheet is not loaded here: a
 * test that needs prices or the budget calls towerSheet itself, before it shows the screen.
 */
#include "DeckFixture.h"

#include "engine/GameObject.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/PublicPopup.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/Tower_Popup.h"

namespace tests {

namespace {

// A printf format with three slots: the icon's name, the component list of its root, and the
// function its "Sprite" child calls when touched. A literal percent sign added here would have to
// be doubled.
const char* kIcon = R"({"name": "%s", "components": [%s], "children": [{"name": "Sprite", "components": [
    {"type": "ui.Sprite"}, {"type": "BoxCollider"}, {"type": "ui.ButtonMessage", "fields": {"functionName": "%s"}}]}]})";

std::string iconTemplate(const char* name, bool deckIcon, const char* function) {
    // The format runs to about 200 characters, so the names used fit well. A longer text would be
    // cut off by snprintf, leaving JSON that does not close.
    char text[600];
    std::snprintf(text, sizeof text, kIcon, name, deckIcon ? R"({"type": "DefenceIcon"})" : "", function);
    return text;
}

}  // namespace

DeckFixture::DeckFixture() {
    // Registered before the map is tagged and before the tower templates below name
    // "AlphaPossible".
    loop.world().tags().addTag("Territory");
    loop.world().tags().addTag("AlphaPossible");
    map->setTag("Territory");
    for (const char* m : {"Shadow", "MChoice", "Tower Select"})
        loop.writeContent(std::string("Resources/QD/Materials/") + m + ".mat", R"({"shader": "Unlit/Color"})");
    // Four templates of one shape. Their renderers carry no material, so a test reading a material
    // name gets "" until the editor has set one. Body and Glass are tagged, Base is not, which
    // lets a test see where the see-through material stops.
    for (const char* t : {"15090001", "15090002", "15090003", "15090004"})
        loop.writeContent(std::string("Resources/QD/Prefab/") + t + ".prefab",
                          std::string(R"({"name": ")") + t + R"(", "components": [{"type": "RecordingUnit"}, {"type": "NavMeshAgent"}],
                          "children": [{"name": "1", "children": [{"name": "Shadow", "components": [{"type": "Renderer"}]}]},
                                       {"name": "Body", "tag": "AlphaPossible", "components": [{"type": "Renderer"}],
                                        "children": [{"name": "Glass", "tag": "AlphaPossible", "components": [{"type": "Renderer"}]}]},
                                       {"name": "Base", "components": [{"type": "Renderer"}]}]})");
    loop.writeContent("Resources/QD/Prefab/BuildIcon.prefab", iconTemplate("BuildIcon", true, "PopupButtonTouch"));
    loop.writeContent("Resources/QD/Prefab/MoveIcon.prefab", iconTemplate("MoveIcon", true, "MoveButtonTouch"));
    loop.writeContent("Resources/QD/Prefab/DeleteIcon.prefab", iconTemplate("DeleteIcon", true, "DeleteButtonTouch"));
    // The hero icons have no DefenceIcon on their root, unlike the three icons above; their
    // component list is simply empty.
    loop.writeContent("Resources/QD/Prefab/MoveHeroIcon.prefab", iconTemplate("MoveHeroIcon", false, "HeroMoveIconTouch"));
    loop.writeContent("Resources/QD/Prefab/DeleteHeroIcon.prefab", iconTemplate("DeleteHeroIcon", false, "HeroDeleteIconTouch"));

    // Tiles 41 to 46 get the offsets 0 to 5. The renderer is what a test reads to see whether the
    // tower marks are shown.
    for (int n = 41; n <= 46; ++n) tile(n, float(n - 41))->gameObject()->addComponent<engine::Renderer>();
    engine::Transform* impossible = child(map->transform()->find("Arrangement/SelectBox"), "Impossible")->transform();
    child(impossible, "Rock")->addComponent<engine::Renderer>();
    buildHome(6, 4, 10);
    engine::Transform* places = map->transform()->find(territory::DefenceDeckMap::kHeroPlaces);
    // Place p is child p - 1 and stands at x = p, so the distance between two places is the
    // difference of their numbers. Its marker has the number in three digits, "007" for place 7.
    for (int p = 1; p <= 10; ++p) {
        char marker[8];
        std::snprintf(marker, sizeof marker, "%03d", p);
        places->child(p - 1)->setLocalPosition({float(p), 0, 2});
        child(places->child(p - 1), marker)->addComponent<engine::Renderer>();
    }
    child(map->transform(), "HeroStatue");
    engine::GameObject* cam = child(map->transform(), "Main Camera");
    cam->addComponent<engine::Camera>();

    engine::Transform* panel = deckUI->transform();
    engine::Transform* first = child(child(panel, "HeroIcon")->transform(), "Hero1", 10, 5)->transform();
    // The order counts: "El" is child 0 and "Face" child 1, and the bar's test reads the portrait
    // from child 1.
    child(first, "El")->addComponent<engine::ui::Sprite>();
    child(first, "Face")->addComponent<engine::ui::Sprite>();
    child(first, "select")->setActive(false);
    child(child(panel, "CostFrame")->transform(), "CostText")->addComponent<engine::ui::Label>();
    for (const char* b : {"BuildConfirmButton", "MoveConfirmButton", "CancelButton"}) child(panel, b)->setActive(false);
    engine::GameObject* popupObject = child(panel, "Tower_Popup");
    // Switched off before its parts are made, with the component added last, so the labels and the
    // list's first entry exist by the time a test opens the popup.
    popupObject->setActive(false);
    engine::Transform* p = popupObject->transform();
    for (const char* l : {"TowerName", "LVText", "PriceText", "CostText"}) child(p, l)->addComponent<engine::ui::Label>();
    engine::Transform* stats = child(p, "StatIcon")->transform();
    for (int i = 1; i <= 7; ++i)
        child(child(stats, "Icon_" + std::to_string(i))->transform(), "Label")->addComponent<engine::ui::Label>();
    // The first entry of the tower list, at x -20; further entries are expected 90 apart from it,
    // the next one at 70.
    engine::GameObject* entry = child(child(p, "Tower_Icon")->transform(), "Tower_Icon1", -20, 3);
    entry->addComponent<engine::ui::Sprite>();
    child(entry->transform(), "Label")->addComponent<engine::ui::Label>();
    popupObject->addComponent<territory::Tower_Popup>();

    engine::GameObject* dialogs = child(gameScene->transform()->find("UI Root"), "PopUpUI");
    engine::GameObject* text = child(dialogs->transform(), "TextPopup21000");
    // Starts hidden because dialog() takes a hidden panel to mean that no message was given.
    text->setActive(false);
    child(text->transform(), "Label")->addComponent<engine::ui::Label>();
    for (const char* b : {"TextPopupButton1", "TextPopupButton2", "TextPopupButton3"}) child(text->transform(), b);
    dialogs->addComponent<shell::PublicPopup>();
    child(gameScene->transform()->find("UI Root/VelUI"), "ResourceTap")->setActive(false);
    loop.step();
}

void DeckFixture::show() {
    // Switching off first makes the next call a real change even when the panel is already on.
    deckUI->gameObject()->setActive(false);
    deckUI->gameObject()->setActive(true);
}

engine::Transform* DeckFixture::at(const std::string& path) const { return map->transform()->find(path); }
engine::Transform* DeckFixture::ui(const std::string& path) const { return deckUI->transform()->find(path); }
// A missing object counts as hidden. The object's own flag is read, so a part can count as shown
// while its parent is off.
bool DeckFixture::shown(engine::Transform* t) const { return t && t->gameObject()->activeSelf(); }

std::string DeckFixture::dialog() const {
    engine::Transform* panel = gameScene->transform()->find("UI Root/PopUpUI/TextPopup21000");
    // With no message open the answer is "", which lets a test expect silence with the same
    // comparison as a text.
    if (!shown(panel)) return "";
    return panel->find("Label")->gameObject()->getComponent<engine::ui::Label>()->text();
}

std::string DeckFixture::material(engine::Transform* part) const {
    // A missing part, a part without renderer and a renderer without material all read "".
    auto* r = part ? part->gameObject()->getComponent<engine::Renderer>() : nullptr;
    return r && r->sharedMaterial() ? r->sharedMaterial()->name() : "";
}

territory::Tower_Popup* DeckFixture::popup() const { return ui("Tower_Popup")->gameObject()->getComponent<territory::Tower_Popup>(); }

int DeckFixture::count(engine::Transform* tile, const std::string& name) const {
    int n = 0;
    // Looks at direct children and not deeper; a null tile gives 0.
    for (int i = 0; tile && i < tile->childCount(); ++i) n += tile->child(i)->gameObject()->name() == name;
    return n;
}

void DeckFixture::towerSheet(int budget) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // Row i = 2 reads 99090003, "Tower 3", "icon3", gold 300, cost 3, level 53, hp 30, then
        // 13, 23, 33, 43, 63, 73. The leading digits differ from column to column, so a label
        // filled from the wrong column shows.
        rows.push_back({std::to_string(99090001 + i), "Tower " + n, "icon" + n, std::to_string(100 * (i + 1)), n, "5" + n,
                        std::to_string(10 * (i + 1)), "1" + n, "2" + n, "3" + n, "4" + n, "6" + n, "7" + n, "탑 " + n});
    }
    // The headings stand in the order of the values pushed above; moving one means moving the
    // other.
    sheet("ecastleweapon", {"idataindex", "sstatusnameeng", "iiconindex", "igold", "icost", "ilv", "ihp", "iatt",
                                               "idef", "icooldown", "iattrange", "iattscale", "iattangle", "sstatusname"},
                                              rows);
    sheet("fieldbuild", {"idataindex", "icastleweaponcost"}, {{"99011001", std::to_string(budget)}});
}

}  // namespace tests

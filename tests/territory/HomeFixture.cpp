/*
 * Builds the small world the home tests run in and gives them the steps to fill it. The
 * constructor writes the unit templates, fills the table sheets and player state, and then creates
 * the scene, deck panel, pool and map. A test then calls buildHome, adds heroes, followers and
 * tiles, edits the deck entries, and calls enterHome last, because that attaches the controller
 * which reads all of this. Tables, player state and the current controller are globals, so the
 * destructor resets them for the next test.
 */
#include "HomeFixture.h"

#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/MainScene.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/TerritoryPoolManager.h"

namespace tests {

// Cells are stored by column, so row r is index r of each column's list: "igold" below becomes
// {"300", "500"}. Keep rows at full width, because a short row adds nothing to its last columns
// and later rows would no longer line up.
void HomeFixture::sheet(const std::string& name, std::vector<std::string> columns, std::vector<std::vector<std::string>> rows) {
    shell::Sheet& sheet = shell::AutoXmlParser::Instance->xmlData[name];
    sheet.clear();
    // Indexing alone creates the column, so a sheet without rows still has its column names.
    for (auto& c : columns) sheet[c];
    for (auto& row : rows)
        for (size_t i = 0; i < columns.size() && i < row.size(); ++i) sheet[columns[i]].push_back(row[i]);
}

HomeFixture::HomeFixture() {
    loop.writeContent("Resources/QD/Prefab/Player/13010001.prefab", R"({"name": "13010001", "children": [{"name": "Skill"}]})");
    // The model the tests' heroes get. The path in HomePlacement::kHandHolder has to resolve in
    // it, because the leaving test dereferences what it finds there.
    loop.writeContent("Resources/QD/Prefab/00000000.prefab",
                      R"({"name": "00000000", "children": [{"name": "Skill"}, {"name": "Bip01", "children": [
                          {"name": "Bip01 Pelvis", "children": [{"name": "Bip01 Spine", "children": [
                          {"name": "Bip01 Spine1", "children": [{"name": "Bip01 Neck", "children": [
                          {"name": "Bip01 R Clavicle", "children": [{"name": "Bip01 R UpperArm", "children": [
                          {"name": "Bip01 R Forearm", "children": [{"name": "Bip01 R Hand", "children": [
                          {"name": "Weapon R Prop", "children": [{"name": "Sword"}]}]}]}]}]}]}]}]}]}]}]})");
    loop.writeContent("Resources/QD/Prefab/Player/15011001.prefab", R"({"name": "15011001", "children": [{"name": "Skill"}]})");
    loop.writeContent("Resources/QD/Prefab/15090001.prefab",
                      R"({"name": "15090001", "components": [{"type": "RecordingUnit"}, {"type": "NavMeshAgent"}],
                          "children": [{"name": "Top"}]})");
    loop.writeContent("Resources/QD/Prefab/15090002.prefab", R"({"name": "15090002"})");
    auto* store = loop.create("Tables")->addComponent<shell::AutoXmlParser>();
    // Must be set before the sheet() calls, which write through this pointer.
    shell::AutoXmlParser::Instance = store;
    store->isInit = true;
    // The tower test adds up the "icost" cells: 2 + 3 = 5 build points for one tower of each kind.
    sheet("ecastleweapon", {"idataindex", "igold", "icost"},
                                              {{"99090001", "300", "2"}, {"99090002", "500", "3"}});
    // 99050003 is left out on purpose of the follower test, which needs a follower without a
    // picture.
    sheet("follower", {"idataindex", "iimageindex"}, {{"99050001", "15011001"}, {"99050002", "13010001"}});
    sheet("territory", {"idataindex", "ilevel"}, {{"99010001", "1"}, {"99010012", "12"}, {"99010013", "13"}});
    sheet("fieldbuild", {"idataindex", "icastleweaponcost"}, {{"99011001", "5"}, {"99011002", "8"}});
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userInfo->fieldLevel = 1;
    shell::UserData::userInfo->myTerritoryIndex = "99010001";
    loop.create("AssetHub")->addComponent<models::bremto::QDManager>();

    gameScene = loop.create("GameScene");
    // child() takes a transform and returns the object, so nested calls read from the inside out:
    // GameScene/UI Root/VelUI/DefenseDeckUI.
    engine::GameObject* panel = child(child(child(gameScene->transform(), "UI Root")->transform(), "VelUI")->transform(),
                                      "DefenseDeckUI");
    deckUI = panel->addComponent<territory::DefenceDeckUI>();
    // Starts inactive so that a test can see the controller switch it on.
    child(gameScene->transform()->find("UI Root"), "MainUI")->setActive(false);
    child(gameScene->transform()->find("UI Root"), "JsonLoadingUI");
    engine::GameObject* pooled = child(child(gameScene->transform(), "SingletonObject")->transform(),
                                       "TerritoryUnitPoolManager");
    // Heroes handed back to the pool are parked under this object.
    child(pooled->transform(), "parentObject");
    pool = pooled->addComponent<territory::TerritoryPoolManager>();

    map = loop.create("11010002");
    deck = map->addComponent<territory::DefenceDeckMap>();
    loop.step();
}

// The body runs before the member loop is destroyed, so the globals are cleared while the world
// still exists.
HomeFixture::~HomeFixture() {
    shell::MainScene::my = {};
    shell::MainScene::m_bIsReservdReviewPopup = false;
    shell::UserData::userInfo.reset();
    shell::AutoXmlParser::Instance = nullptr;
}

// Slots are numbered from 0 and spaced one unit apart in x, while deck places are named from "1".
void HomeFixture::buildHome(int heroSlots, int otherSlots, int places) {
    engine::GameObject* charPos = child(map->transform(), "Char Pos");
    engine::GameObject* heroArea = child(charPos->transform(), "CPos001");
    for (int i = 0; i < heroSlots; ++i) child(heroArea->transform(), "H" + std::to_string(i), float(i), 0, 0);
    engine::GameObject* other = child(charPos->transform(), "FPos001");
    for (int i = 0; i < otherSlots; ++i) child(other->transform(), "F" + std::to_string(i), float(i), 0, 5);
    // tile() may already have created this object, so either call order works.
    engine::Transform* arrangement = map->transform()->find("Arrangement");
    if (!arrangement) arrangement = child(map->transform(), "Arrangement")->transform();
    engine::GameObject* my = child(child(child(arrangement, "Arrangement")->transform(), "Pos")->transform(), "My");
    for (int p = 1; p <= places; ++p) child(my->transform(), std::to_string(p));
}

shell::MainScene* HomeFixture::enterHome() {
    home = map->addComponent<shell::MainScene>();
    return home;
}

void HomeFixture::addHero(int charIndex) {
    shell::Char c;
    c.charIndex = charIndex;
    shell::UserData::userInfo->charList.push_back(c);
}

// heroAt counts from 0 and that hero must already be in charList; the record stores heroAt + 1, so
// 0 gives 1, the index of the first hero in TwoHeroes.
void HomeFixture::addFollower(int heroAt, int keyAt, const std::string& key, int dataIndex) {
    auto& user = *shell::UserData::userInfo;
    user.charList[heroAt].follwerIndex[keyAt] = key;
    user.hasMonster.push_back(nullptr);  // a free inventory slot on the way
    user.hasMonster.push_back(std::make_shared<shell::Monster>(dataIndex, key, 0.0f, heroAt + 1));
}

engine::Transform* HomeFixture::area(const std::string& name) {
    return map->transform()->find("Char Pos/" + name);
}

engine::GameObject* HomeFixture::child(engine::Transform* parent, const std::string& name, float x, float y, float z) {
    engine::GameObject* g = loop.world().createObject(name, parent);
    g->transform()->setLocalPosition({x, y, z});
    return g;
}

// The first call creates the missing parents and later calls reuse them. Tile n belongs to deck
// entry n - 1, so tile 41 shows entry 40.
engine::Transform* HomeFixture::tile(int number, float x, float z) {
    engine::Transform* weapon = map->transform()->find(territory::DefenceDeckMap::kTiles);
    if (!weapon) {
        engine::Transform* box = map->transform()->find("Arrangement/SelectBox");
        engine::Transform* arrangement = map->transform()->find("Arrangement");
        if (!arrangement) arrangement = child(map->transform(), "Arrangement")->transform();
        if (!box) box = child(arrangement, "SelectBox")->transform();
        weapon = child(box, "Weapon")->transform();
    }
    char name[8];
    std::snprintf(name, sizeof name, "%03d", number);
    return child(weapon, name, x, 0, z)->transform();
}

}  // namespace tests

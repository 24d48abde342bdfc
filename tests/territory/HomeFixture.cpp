#include "HomeFixture.h"

#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/TerritoryPoolManager.h"

namespace tests {

namespace {

shell::Sheet sheetOf(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows) {
    shell::Sheet sheet;
    for (auto& c : columns) sheet[c];
    for (auto& row : rows)
        for (size_t i = 0; i < columns.size() && i < row.size(); ++i) sheet[columns[i]].push_back(row[i]);
    return sheet;
}

}  // namespace

HomeFixture::HomeFixture() {
    loop.writeContent("Resources/QD/Prefab/Player/13010001.prefab", R"({"name": "13010001", "children": [{"name": "Skill"}]})");
    loop.writeContent("Resources/QD/Prefab/Player/13010002.prefab", R"({"name": "13010002"})");
    loop.writeContent("Resources/QD/Prefab/15090001.prefab",
                      R"({"name": "15090001", "components": [{"type": "RecordingUnit"}, {"type": "NavMeshAgent"}],
                          "children": [{"name": "Top"}]})");
    loop.writeContent("Resources/QD/Prefab/15090002.prefab", R"({"name": "15090002"})");
    auto* store = loop.create("Tables")->addComponent<shell::AutoXmlParser>();
    shell::AutoXmlParser::Instance = store;
    store->isInit = true;
    store->xmlData["ecastleweapon"] = sheetOf({"idataindex", "igold", "icost"},
                                              {{"99090001", "300", "2"}, {"99090002", "500", "3"}});
    store->xmlData["fieldbuild"] = sheetOf({"idataindex", "icastleweaponcost"}, {{"99011001", "5"}, {"99011002", "8"}});
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userInfo->fieldLevel = 1;
    loop.create("AssetHub")->addComponent<models::bremto::QDManager>();

    gameScene = loop.create("GameScene");
    engine::GameObject* panel = child(child(child(gameScene->transform(), "UI Root")->transform(), "VelUI")->transform(),
                                      "DefenseDeckUI");
    deckUI = panel->addComponent<territory::DefenceDeckUI>();
    engine::GameObject* pooled = child(child(gameScene->transform(), "SingletonObject")->transform(),
                                       "TerritoryUnitPoolManager");
    child(pooled->transform(), "parentObject");
    pool = pooled->addComponent<territory::TerritoryPoolManager>();

    map = loop.create("11010002");
    deck = map->addComponent<territory::DefenceDeckMap>();
    loop.step();
}

HomeFixture::~HomeFixture() {
    shell::UserData::userInfo.reset();
    shell::AutoXmlParser::Instance = nullptr;
}

engine::GameObject* HomeFixture::child(engine::Transform* parent, const std::string& name, float x, float y, float z) {
    engine::GameObject* g = loop.world().createObject(name, parent);
    g->transform()->setLocalPosition({x, y, z});
    return g;
}

engine::Transform* HomeFixture::tile(int number, float x, float z) {
    engine::Transform* weapon = map->transform()->find(territory::DefenceDeckMap::kTiles);
    if (!weapon) {
        engine::Transform* box = map->transform()->find("Arrangement/SelectBox");
        if (!box) box = child(child(map->transform(), "Arrangement")->transform(), "SelectBox")->transform();
        weapon = child(box, "Weapon")->transform();
    }
    char name[8];
    std::snprintf(name, sizeof name, "%03d", number);
    return child(weapon, name, x, 0, z)->transform();
}

}  // namespace tests

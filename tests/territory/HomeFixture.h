#pragma once
// A small home world for the territory tests: the table store with the sheets the home map reads,
// a player state, the asset hub with unit and tower templates, the persistent "GameScene" with the
// deck panel and the pool, and a home map root carrying the deck.
#include "engine/TestLoop.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}

namespace territory {
class DefenceDeckMap;
class DefenceDeckUI;
class TerritoryPoolManager;
}

namespace shell {
class MainScene;
}

namespace tests {

struct HomeFixture {
    HomeFixture();
    ~HomeFixture();

    // A child object of `parent` at a local position.
    engine::GameObject* child(engine::Transform* parent, const std::string& name, float x = 0, float y = 0, float z = 0);
    // The deck's tile "041".."096" under "Arrangement/SelectBox/Weapon" of the map.
    engine::Transform* tile(int number, float x = 0, float z = 0);

    // The home map under the map root: "Char Pos" with the hero area "CPos001" of `heroSlots`
    // slots and the area "FPos001" of `otherSlots`, and `places` deck places; then the controller.
    void buildHome(int heroSlots, int otherSlots, int places);
    shell::MainScene* enterHome();
    // A hero of the player (no armour: model "00000000") and a follower record it leads.
    void addHero(int charIndex);
    void addFollower(int heroAt, int keyAt, const std::string& key, int dataIndex);
    engine::Transform* area(const std::string& name);
    // Sheet `name` of the table store, replaced: the columns, then one list of cells per row.
    static void sheet(const std::string& name, std::vector<std::string> columns, std::vector<std::vector<std::string>> rows);

    engine::TestLoop loop;
    shell::MainScene* home = nullptr;
    engine::GameObject* gameScene = nullptr;
    engine::GameObject* map = nullptr;
    territory::DefenceDeckMap* deck = nullptr;
    territory::DefenceDeckUI* deckUI = nullptr;
    territory::TerritoryPoolManager* pool = nullptr;
};

}  // namespace tests

// The demo home map in the game loop: a stored tower and the lead hero's followers are placed when
// the home scene loads, and the followers stroll about.
#include "support/DemoRoad.h"
#include "engine/World.h"
#include "shell/Char.h"
#include "shell/LevelLoader.h"
#include "shell/MainScene.h"
#include "shell/Monster.h"
#include "territory/DefenceDeckUI.h"
#include "territory/TowerObject.h"

#include <set>

namespace {

// Fills the shared user data by hand, has the level loader bring up the home scene, then reads the
// placed objects back from the scene. The data must be complete before LoadLevel, because
// placement happens as the scene loads. The loop and the lookup helpers come from DemoRoad.
struct HomeLoop : testsupport::DemoRoad {};

}  // namespace

TEST_F(HomeLoop, AStoredTowerAndTheLeadHerosFollowersArePlaced) {
    auto& user = *shell::UserData::userInfo;
    user.myTerritoryIndex = "99010001";
    user.fieldLevel = 1;
    shell::Char lead;
    lead.charIndex = 1;
    lead.follwerIndex[0] = "flwr:a";
    lead.follwerIndex[3] = "flwr:b";
    user.charList = {lead};
    user.leadCharIndex = 0;
    // The empty entry between the two followers, like the gap between slots 0 and 3, means
    // placement has to step over holes to reach "flwr:b".
    user.hasMonster = {std::make_shared<shell::Monster>(99050001, "flwr:a", 0.0f, 1), nullptr,
                       std::make_shared<shell::Monster>(99050001, "flwr:b", 0.0f, 1)};
    user.defensePosition.assign(96, "-1");
    // Positions count from 0 and the mounts from 1 with three digits, so index 40 appears as mount
    // "041" and index 95, the last of 96, as "096".
    user.defensePosition[40] = "99090001";
    user.defensePosition[95] = "99090002";
    shell::LevelLoader::My()->LoadLevel("11010002");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 20));
    loop.step(10);
    shell::MainScene* home = shell::MainScene::my.get();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->listHeros.empty());
    ASSERT_EQ(home->listFollowers.size(), 2u);
    engine::Transform* map = home->transform();
    auto* tower = map->find("Arrangement/SelectBox/Weapon/041/Tower_Obj");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->gameObject()->getComponent<territory::TowerObject>()->TowerType, 0);
    EXPECT_NE(map->find("Arrangement/SelectBox/Weapon/096/Tower_Obj"), nullptr);
    auto* panel = under("UI Root/VelUI/DefenseDeckUI")->getComponent<territory::DefenceDeckUI>();
    EXPECT_EQ(panel->BuildPoint, 2 + 3);

    std::vector<engine::Vec3> before;
    for (const auto& f : home->listFollowers) before.push_back(f->transform()->position());
    loop.step(600);
    int moved = 0;
    // Positions are compared by index, so the list must keep its order while the loop steps.
    for (size_t i = 0; i < before.size(); ++i)
        if ((home->listFollowers[i]->transform()->position() - before[i]).magnitude() > 0.05f) ++moved;
    EXPECT_GE(moved, 1);
}

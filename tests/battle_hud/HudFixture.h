#pragma once
// A small persistent root for the battle HUD tests: "GameScene" with the HUD tree (timer bar,
// round label, stars, "Option", the gold counter and the result screen), the shared dialog, the
// options popup and the unit pool; the round sheets, the territory row of the player's home and
// a stand-in server that writes down every request and answers a set reply.
#include "battle_hud/BattleUI.h"
#include "engine/TestLoop.h"
#include "shell/ServerLink.h"
#include "worldmap/Launch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace shell {
class UserInfo;
class UserSaveData;
}  // namespace shell

namespace tests {

struct SentRequest {
    std::string path;
    shell::ServerLink::Method method;
    shell::ServerLink::Form form;
};

// The object at `path` below `under`, made (with every missing object on the way) when absent.
engine::GameObject* makePath(engine::TestLoop& loop, const std::string& path, engine::GameObject* under);

class HudFixture {
public:
    HudFixture();
    ~HudFixture();

    // Shows the HUD (its object becomes active).
    void show(bool on = true);
    // A label's text or a sprite's name below the HUD ("" without one).
    std::string label(const std::string& path) const;
    std::string sprite(const std::string& path) const;
    float fill() const;
    bool active(const std::string& pathUnderRoot) const;

    // A launch of `stage` from `sheet` ("morvanestagesetup" on the Story tab) in territory 1 of
    // the first realm, one round "1001"; the test changes what it needs and hands it over
    // (`worldmap::StageSelect::handOver`: the HUD keeps it and takes its rounds, kind and gold).
    static worldmap::Launch launchOf(const std::string& sheet, const std::string& stage);
    // The HUD's launch with `change` applied, handed over again as a start would; the HUD's round,
    // round list, kind and gold stay as they were (the test set them).
    void relaunch(const std::function<void(worldmap::Launch&)>& change);
    static std::vector<SentRequest>& sent();
    static std::string& reply();

    engine::TestLoop loop;
    engine::GameObject* root = nullptr;
    battle_hud::BattleUI* hud = nullptr;
    std::shared_ptr<shell::UserInfo> info;
    std::shared_ptr<shell::UserSaveData> record;

private:
    shell::ServerLink::Sender previous = nullptr;
};

}  // namespace tests

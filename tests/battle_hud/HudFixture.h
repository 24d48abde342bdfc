#pragma once
// A small persistent root for the battle HUD tests: "GameScene" with the HUD tree (timer bar,
// round label, stars, "Option", the gold counter and the result screen), the shared dialog, the
// options popup and the unit pool; the round sheets, the territory row of the player's home and
// a stand-in server that writes down every request and answers a set reply.
#include "battle_hud/BattleUI.h"
#include "engine/TestLoop.h"
#include "shell/ServerLink.h"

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

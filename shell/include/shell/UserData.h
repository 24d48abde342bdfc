#pragma once
// The game-wide singleton on "GameScene/SingletonObject/...": it holds the player state, keeps
// the root "GameScene" alive across scene loads and runs start-up: the logo, the table store,
// then the login check.
#include "engine/Component.h"
#include "shell/UserInfo.h"

#include <memory>

namespace shell {

class UserData : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<UserData>& t);

    static engine::Ref<UserData> my;
    static std::shared_ptr<UserInfo> userInfo;

    void awake() override;
    void start() override;
    void LoginCheck();

    bool isDataInit = false;
    bool bIsCheatMode = false;
    int64_t touchTime = 0;

private:
    engine::Routine startUp();
    engine::GameObject* rootTwoLevelsUp() const;
};

}  // namespace shell

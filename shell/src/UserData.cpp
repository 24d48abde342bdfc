#include "shell/UserData.h"

#include "bremto/OvrinDllTool.h"
#include "shell/AutoXmlParser.h"
#include "shell/Logo.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/World.h"
#include "engine/Transform.h"

namespace shell {

engine::Ref<UserData> UserData::my;
std::shared_ptr<UserInfo> UserData::userInfo;

void UserData::describe(engine::TypeInfo<UserData>& t) {
    t.base<engine::Behaviour>();
    t.method("LoginCheck", &UserData::LoginCheck);
    t.routine("startUp", &UserData::startUp);
}

void UserData::awake() {
    my = this;
    models::bremto::OvrinDllTool::create();
    userInfo = UserInfo::Create();
    world().dontDestroyOnLoad(rootTwoLevelsUp());
}

// The root "GameScene" sits two levels above this object.
engine::GameObject* UserData::rootTwoLevelsUp() const {
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* grand = parent ? parent->parent() : nullptr;
    if (!grand || grand->parent())
        ELOG_ERROR("content error: UserData on \"{}\" must sit two levels below the root \"GameScene\"", name());
    return grand ? grand : transform()->root()->gameObject();
}

void UserData::start() { startRoutine("startUp"); }

engine::Routine UserData::startUp() {
    auto* uiRoot = transform()->root()->find("UI Root");
    auto* logo = uiRoot ? uiRoot->find("Logo") : nullptr;
    if (logo) {
        logo->gameObject()->setActive(true);
        while (!Logo::isLogoEnd) co_await engine::wait::nextFrame();
    } else {
        ELOG_ERROR("content error: \"UI Root/Logo\" is missing under \"{}\"; start-up goes on without the logo",
                   transform()->root()->name());
    }
    AutoXmlParser::create(gameObject());
    for (;;) {
        bool ready = AutoXmlParser::Instance->isInit;
        co_await engine::wait::nextFrame();
        if (ready) break;
    }
    LoginCheck();
}

void UserData::LoginCheck() {
    ELOG_INFO("login check: the table store is ready; the login steps are not built yet, so start-up ends here");
}

}  // namespace shell

ENGINE_DESCRIBED(shell::UserData)

#include "shell/UserData.h"

#include "bremto/OvrinDllTool.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/Base64.h"
#include "shell/DeviceRecordForm.h"
#include "shell/Logo.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "shell/SoundManager.h"
#include "shell/UserSaveData.h"

namespace shell {

engine::Ref<UserData> UserData::my;
std::shared_ptr<UserSaveData> UserData::userSaveData;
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

// --- The device record ---
namespace {

const char* const kRecordName = "LoginSaveData";

std::string stored(const std::string& bytes) { return UserData::to_StringPassword(Base64::encode(bytes)); }

engine::Settings& settings() { return engine::World::current().settings(); }

}  // namespace

std::string UserData::to_StringPassword(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t k = 0; 2 * k + 1 < s.size(); ++k) {
        char a = s[2 * k], b = s[2 * k + 1];
        if (k % 2 == 0) std::swap(a, b);
        out.push_back(a);
        out.push_back(b);
    }
    return out;
}

std::string UserData::loginSaveDataKey() { return stored(DeviceRecordForm::write(kRecordName)); }

std::shared_ptr<UserSaveData> UserData::getUserSaveData() {
    if (!userSaveData) Login();
    return userSaveData;
}

bool UserData::Login() {
    std::string text = to_StringPassword(settings().getString(loginSaveDataKey()));
    if (text.empty()) return false;
    std::string error;
    auto bytes = Base64::decode(text, &error);
    if (!bytes) {
        ELOG_ERROR("save Exception : the stored device record is not Base64: {}", error);
        return false;
    }
    auto decoded = DeviceRecordForm::read(*bytes);
    if (!decoded.error.empty()) {
        ELOG_ERROR("save Exception : the stored device record cannot be read: {}", decoded.error);
        return false;
    }
    userSaveData = decoded.record;
    if (!userSaveData) {
        ELOG_WARN("login miss");
        return false;
    }
    if (SoundManager::my) SoundManager::my->init();
    return true;
}

void UserData::LoginDataSave() {
    if (!userSaveData) {
        ELOG_WARN("LoginDataSave: there is no device record to write");
        return;
    }
    settings().setString(loginSaveDataKey(), stored(DeviceRecordForm::write(*userSaveData)));
}

void UserData::LoginDateInit(const std::string& uuid, const std::string& id, const std::string& pw,
                             const std::string& accessToken) {
    ELOG_INFO("LoginDateInit");
    userSaveData = std::make_shared<UserSaveData>(uuid, id, pw, accessToken);
}

void UserData::save() {}

bool UserData::hasUserSaveData() { return userSaveData != nullptr; }

int UserData::systemLanguage() { return userSaveData ? userSaveData->SystemLanguage() : UserSaveData::deviceLanguage(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::UserData)

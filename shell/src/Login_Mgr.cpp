#include "shell/Login_Mgr.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"

#include <memory>

namespace shell {

namespace {
std::unique_ptr<Login_Mgr> g_instance;
}

Login_Mgr* Login_Mgr::_Instance() {
    if (!g_instance) g_instance = std::make_unique<Login_Mgr>();
    return g_instance.get();
}

void Login_Mgr::reset() { g_instance.reset(); }

bool Login_Mgr::begin(CustomDelegate delSuccess, CustomDelegate delFailed, bool bLoginScene, const char* type) {
    if (_bLogining) {
        ELOG_INFO("login manager: a login is under way; this attempt is ignored");
        return false;
    }
    _bLogining = true;
    _delSuccess = std::move(delSuccess);
    _delFailed = std::move(delFailed);
    _bLoginScene = bLoginScene;
    _strLoginType = type;
    return true;
}

// The device's sign-in plugin is not part of this build: its stand-in takes the default client
// configuration with its debug log off, writes nothing and reports nothing.
void Login_Mgr::activateSignInPlugin() {}

void Login_Mgr::GooglePlayGamesLogin(CustomDelegate delSuccess, CustomDelegate delFailed, bool bLoginScene) {
    if (!begin(std::move(delSuccess), std::move(delFailed), bLoginScene, "g")) return;
    activateSignInPlugin();
    auto& settings = engine::World::current().settings();
    _strID = settings.getString(kAccountIdKey);
    _strAccessToken = settings.getString(kAccessTokenKey);
    if (_bLoginScene)
        networkJoin();
    else
        networkLogin();
}

void Login_Mgr::FacebookInit(CustomDelegate delSuccess, CustomDelegate delFailed, bool bLoginScene) {
    if (!begin(std::move(delSuccess), std::move(delFailed), bLoginScene, "f")) return;
    socialSignIn();
}

// The stand-in for the social account's sign-in: it completes at once, or fails when the settings
// say so; a failure frees the manager and hands over to the failure callback.
void Login_Mgr::socialSignIn() {
    if (engine::World::current().settings().getInt(kSocialSignInFailsKey, 0) != 0) {
        ELOG_WARN("login manager: the social sign-in failed");
        _bLogining = false;
        _delFailed();
        return;
    }
    FacebookLogin();
}

void Login_Mgr::FacebookLogin() {
    if (_bLoginScene)
        networkJoin();
    else
        networkLogin();
}

void Login_Mgr::networkJoin() {
    ServerLink::request(requestpath::kMemberReg, ServerLink::Method::POST, {{"id", _strID}});
    networkLogin();
    _bLogining = false;
}

void Login_Mgr::networkLogin() {
    _strKey = ServerLink::login(_strAccessToken, _strID);
    UserData::LoginSuccess();
    _bLogining = false;
}

}  // namespace shell

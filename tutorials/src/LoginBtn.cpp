/*
 * Handles the buttons of the login panel. Login and Join are passed by name to the "LoginScene"
 * object, while CheckJoin and onClickCancle only swap the login and account forms. The Google and
 * Facebook buttons hide the "C_Login" choice and start a platform login, whose result comes back
 * through LoginSuccess or LoginFailed. The panel is looked up once in awake, and the form switches
 * depend on it.
 */
#include "tutorials/LoginBtn.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "shell/LoadingPanel.h"
#include "shell/Login_Mgr.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"

namespace tutorials {

void LoginBtn::describe(engine::TypeInfo<LoginBtn>& t) {
    t.base<engine::Behaviour>();
    t.method("onClickLoginBtn", &LoginBtn::onClickLoginBtn);
    t.method("onClickJoinBtn", &LoginBtn::onClickJoinBtn);
    t.method("CheckJoin", &LoginBtn::CheckJoin);
    t.method("onClickCancle", &LoginBtn::onClickCancle);
    t.method("Google_Login", &LoginBtn::Google_Login);
    t.method("Facebook_Login", &LoginBtn::Facebook_Login);
    t.method("LoginSuccess", &LoginBtn::LoginSuccess);
    t.method("LoginFailed", &LoginBtn::LoginFailed);
}

void LoginBtn::awake() {
    auto* scene = engine::GameObject::find("LoginScene");
    auto* t = scene ? scene->transform()->find("UI Root/Login") : nullptr;
    if (t) _objLogin = engine::Ref<engine::GameObject>(t->gameObject());
    else ELOG_ERROR("content error: no \"LoginScene/UI Root/Login\" for the login panel");
}

// The string must match a method name registered by the receiving scene, as must "Join" below.
void LoginBtn::onClickLoginBtn(engine::GameObject*) { sendToScene("Login"); }

void LoginBtn::onClickJoinBtn(engine::GameObject*) { sendToScene("Join"); }

void LoginBtn::CheckJoin(engine::GameObject*) {
    setActive("A_Login", false);
    setActive("B_Creat_Account", true);
}

void LoginBtn::onClickCancle(engine::GameObject*) {
    setActive("A_Login", true);
    setActive("B_Creat_Account", false);
}

void LoginBtn::Google_Login() {
    // The choice is hidden before the request starts, so it cannot be pressed again meanwhile;
    // LoginFailed brings it back.
    setActive("C_Login", false);
    // The callbacks may run after this object is gone, so they hold a Ref and test it instead of
    // capturing this.
    engine::Ref<LoginBtn> self(this);
    shell::Login_Mgr::_Instance()->GooglePlayGamesLogin(
        shell::CustomDelegate([self] { if (self) self->LoginSuccess(); }),
        shell::CustomDelegate([self] { if (self) self->LoginFailed(); }), true);
}

void LoginBtn::Facebook_Login() {
    setActive("C_Login", false);
    engine::Ref<LoginBtn> self(this);
    shell::Login_Mgr::_Instance()->FacebookInit(
        shell::CustomDelegate([self] { if (self) self->LoginSuccess(); }),
        shell::CustomDelegate([self] { if (self) self->LoginFailed(); }), true);
}

void LoginBtn::LoginSuccess() {
    auto* manager = shell::Login_Mgr::_Instance();
    // The login data is filled in from the manager first, because LoginDataSave takes no arguments
    // and stores what is already held.
    shell::UserData::LoginDateInit(manager->Key(), manager->UserID(), manager->LoginType(), "dummy");
    shell::UserData::LoginDataSave();
    shell::LoadingPanel::find().show();
}

void LoginBtn::LoginFailed() { setActive("C_Login", true); }

// Paths are relative to the cached panel; a missing panel and a missing child end in the same log
// entry.
void LoginBtn::setActive(const char* path, bool on) const {
    auto* t = _objLogin ? _objLogin->transform()->find(path) : nullptr;
    if (t) t->gameObject()->setActive(on);
    else ELOG_ERROR("content error: the login panel has no \"{}\"", path);
}

void LoginBtn::sendToScene(const char* method) const {
    if (auto* scene = engine::GameObject::find("LoginScene")) scene->sendMessage(method, {}, true);
    else ELOG_ERROR("login panel: no \"LoginScene\" for {}", method);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::LoginBtn)

#pragma once
// The login panel "UI Root/Login" of the login scene: the account buttons (game services,
// social account) through the login manager, and the switch between the login and join forms.
// The login and join buttons reach the scene's root by name.
#include "engine/Component.h"

namespace tutorials {

class LoginBtn : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<LoginBtn>& t);

    void awake() override;

    void onClickLoginBtn(engine::GameObject* go);
    void onClickJoinBtn(engine::GameObject* go);
    void CheckJoin(engine::GameObject* go);
    void onClickCancle(engine::GameObject* go);
    void Google_Login();
    void Facebook_Login();
    // Handed to the login manager: a device record made and stored, the loading overlay shown.
    void LoginSuccess();
    // Handed to the login manager: the account buttons come back.
    void LoginFailed();

    engine::Ref<engine::GameObject> _objLogin;

private:
    void setActive(const char* path, bool on) const;
    void sendToScene(const char* method) const;
};

}  // namespace tutorials

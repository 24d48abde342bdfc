#pragma once
// The login scene's root component: it shows either the login panel (no device record) or the
// prologue, runs the ID-and-password forms and the nickname entry, and shows the scene's error
// texts. The account buttons live on the panel (`LoginBtn`), the guest join on `Nonmember`.
#include "engine/Component.h"

#include <string>
#include <string_view>

namespace tutorials {

class LoginScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<LoginScene>& t);

    // The communication-failure text: no code, or a code the scene does not know.
    static constexpr const char* kFailText = "통신에 실패하였습니다.\\n확인 후 다시 시도하여 주세요.";
    // The Korean text of an error code; the failure text for an unknown or empty one.
    static std::string errorText(std::string_view code);
    // Text length in 16-bit units (a character beyond the basic plane counts two).
    static size_t units(std::string_view text);
    // Every U+0020 removed.
    static std::string withoutSpaces(std::string_view text);
    // The rules of an ID and of a password (4 to 16 units of ASCII letters, digits, "_", "-").
    static bool idLengthOk(std::string_view id);
    static bool idCharactersOk(std::string_view id);
    static bool pwOk(std::string_view pw);

    void awake() override;
    void start() override;

    void StartIntro();
    void StartLogin();
    void Login();
    void Join();
    void onClickNickName();
    void NickName();
    bool Chk_Id();
    bool Chk_Pw();
    void Network_Join();
    void Network_Auth();
    void Network_Login();
    void Network_NickName();
    void Error_Msg(const std::string& strCode, const std::string& strErrorMsg);
    void StopIndicator();

    std::string _strId;
    std::string _strPw;
    std::string _strNickname;
    bool _bJoinIng = false;
    bool _bLoginIng = false;
    bool _bNickIng = false;
    engine::Ref<engine::GameObject> _objStandard;

private:
    engine::Routine StartIndicator();
    engine::GameObject* ui(const char* path) const;
    std::string inputValue(const char* path) const;
    void setInputValue(const char* path, const std::string& value) const;
    void setActive(const char* path, bool on) const;
};

}  // namespace tutorials

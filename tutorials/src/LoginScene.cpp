/*
 * Runs the login scene from start-up to the end of the nickname entry. start chooses between the
 * intro and the login panel by the result of UserData::Login. Login and Join read the input fields
 * into _strId and _strPw, check them and then call the server, and NickName does the same for
 * _strNickname. Error codes become popup texts in Error_Msg, and the busy indicator is switched by
 * a pair of methods. All widgets are reached by path under "UI Root", which awake must have found
 * first.
 */
#include "tutorials/LoginScene.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLayout.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/LoadingPanel.h"
#include "shell/PublicPopup.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tutorials {

namespace {

using engine::platform::Platform;
using shell::ServerLink;

// Maps the codes given to Error_Msg to their texts. The breaks are written as a backslash followed
// by n, two characters, so the strings hold no real newline at this point.
constexpr std::array<std::pair<std::string_view, const char*>, 11> kErrors{{
    {"Error_IdPw", "아이디와 패스워드 확인후 다시 시도해주세요."},
    {"Error_DifferentPw", "입력된 패스워드가 다릅니다.\\n확인후 다시 시도해주세요."},
    {"Error_IdDuplicate", "이미 가입된 아이디입니다."},
    {"Error_IdAlpha", "아이디는 영문과 숫자만 가능합니다."},
    {"Error_NonExistentId", "아이디가 없거나 비밀번호가 틀립니다.\\n확인 후 다시 시도하여 주세요."},
    {"Error_LoginFail", "로그인에 실패하였습니다.\\n확인 후 다시 시도하여 주세요."},
    {"Error_TutorialFail", "튜토리얼 진행 인증에 실패하였습니다.\\n확인 후 다시 시도하여 주세요."},
    {"Error_JoinFail", "가입에 실패하였습니다.\\n확인 후 다시 시도하여 주세요."},
    {"Error_NickFail", "닉네임 등록에 실패하였습니다.\\n확인 후 다시 시도하여 주세요."},
    {"Error_NickAlpha", "등록 불가능한 문자가 포함되어 있습니다.\\n확인 후 다시 시도하여 주세요."},
    {"Error_NickLength", "닉네임은 최대 8자까지 가능합니다.\\n확인 후 다시 시도하여 주세요."},
}};

// These limits count UTF-16 units as measured by units(), not bytes. The id limits apply to
// passwords as well.
constexpr size_t kMinIdUnits = 4;
constexpr size_t kMaxIdUnits = 16;
constexpr size_t kMaxNickUnits = 8;

constexpr const char* kIdInput = "Login/A_Login/LoginLabel/IDInput";
constexpr const char* kPwInput = "Login/A_Login/LoginLabel/PWInput";
constexpr const char* kJoinIdInput = "Login/B_Creat_Account/JoinLabel/IDInput";
constexpr const char* kJoinPwInput = "Login/B_Creat_Account/JoinLabel/PWInput";
constexpr const char* kJoinPwChkInput = "Login/B_Creat_Account/JoinLabel/PWChkInput";
constexpr const char* kNickInput = "NickName/NickInput";

// Underscore and hyphen are accepted besides ASCII letters and digits.
bool idUnit(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool allIdUnits(std::string_view text) {
    std::u32string chars = engine::ui::utf8::decode(std::string(text));
    return std::all_of(chars.begin(), chars.end(), idUnit);
}

}  // namespace

void LoginScene::describe(engine::TypeInfo<LoginScene>& t) {
    t.base<engine::Behaviour>();
    t.field("_objStandard", &LoginScene::_objStandard);
    t.method("StartIntro", &LoginScene::StartIntro);
    t.method("StartLogin", &LoginScene::StartLogin);
    t.method("Login", &LoginScene::Login);
    t.method("Join", &LoginScene::Join);
    t.method("onClickNickName", &LoginScene::onClickNickName);
    t.method("StopIndicator", &LoginScene::StopIndicator);
    // StartIndicator is started and stopped by this string, so the names must stay the same.
    t.routine("StartIndicator", &LoginScene::StartIndicator);
}

// A code that is not in the table yields kFailText, so a mistyped code still shows a message.
std::string LoginScene::errorText(std::string_view code) {
    for (const auto& [key, text] : kErrors)
        if (key == code) return text;
    return kFailText;
}

// Counts UTF-16 units: a character above U+FFFF takes two, any other one. Eight Hangul syllables
// give 8 although they fill 24 bytes, and four emoji from the upper planes also give 8.
size_t LoginScene::units(std::string_view text) {
    size_t n = 0;
    for (char32_t c : engine::ui::utf8::decode(std::string(text))) n += c > 0xFFFF ? 2 : 1;
    return n;
}

// Drops only the ASCII space; tabs and wide spaces stay. Working on bytes cannot split a
// character, since 0x20 never occurs inside a multi-byte UTF-8 sequence.
std::string LoginScene::withoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

bool LoginScene::idLengthOk(std::string_view id) {
    size_t n = units(id);
    return n >= kMinIdUnits && n <= kMaxIdUnits;
}

bool LoginScene::idCharactersOk(std::string_view id) {
    if (!allIdUnits(id)) return false;
    // An id may not begin with a capital: "Abcd" is refused and "aBcd" accepted. The empty test
    // comes first because front() on an empty view is undefined.
    return id.empty() || !(id.front() >= 'A' && id.front() <= 'Z');
}

// Same length and characters as an id, but a leading capital is allowed.
bool LoginScene::pwOk(std::string_view pw) { return idLengthOk(pw) && allIdUnits(pw); }

void LoginScene::awake() {
    // No window may be registered yet; closing none is fine.
    shell::DelegateWizard::uiAllWindowClose();
    shell::LoadingPanel::find().hide();
    if (auto* t = transform()->find("UI Root")) _objStandard = engine::Ref<engine::GameObject>(t->gameObject());
    else ELOG_ERROR("content error: the login scene \"{}\" has no \"UI Root\"", name());
}

void LoginScene::start() {
    if (shell::UserData::Login()) StartIntro();
    else StartLogin();
}

void LoginScene::StartIntro() {
    setActive("Login", false);
    setActive("Intro", true);
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay("heartbeat", true);
}

// The panel is activated before its "C_Login" child, since a child stays invisible under an
// inactive parent.
void LoginScene::StartLogin() {
    setActive("Login", true);
    setActive("Login/C_Login", true);
}

void LoginScene::Join() {
    if (_bJoinIng) return;
    _strId = inputValue(kJoinIdInput);
    _strPw = inputValue(kJoinPwInput);
    std::string confirmation = inputValue(kJoinPwChkInput);
    // Chk_Id has already shown its own popup on failure, so nothing more is reported here. Chk_Pw
    // shows none and leaves that to its callers.
    if (!Chk_Id()) return;
    if (Chk_Pw() && confirmation == _strPw) {
        _bJoinIng = true;
        Network_Join();
        return;
    }
    // A mismatch is reported ahead of a badly formed password: "ab" with "abc" gives
    // Error_DifferentPw, "ab" twice gives Error_IdPw.
    Error_Msg(confirmation != _strPw ? "Error_DifferentPw" : "Error_IdPw", "");
}

void LoginScene::Network_Join() {
    startRoutine("StartIndicator");
    ServerLink::request(shell::requestpath::kMemberReg, ServerLink::Method::POST, {{"id", _strId}, {"password", _strPw}});
    setActive("Login/A_Login", true);
    setActive("Login/B_Creat_Account", false);
    // The login form takes over the id and password just entered, so the player need not type them
    // again.
    setInputValue(kIdInput, _strId);
    setInputValue(kPwInput, _strPw);
    _bJoinIng = false;
}

void LoginScene::Login() {
    if (_bLoginIng) return;
    // Spaces are removed before the checks, so "ab cd" is tested and sent as "abcd".
    _strId = withoutSpaces(inputValue(kIdInput));
    _strPw = withoutSpaces(inputValue(kPwInput));
    if (!Chk_Id()) return;
    if (!Chk_Pw()) {
        Error_Msg("Error_IdPw", "");
        return;
    }
    _bLoginIng = true;
    Network_Auth();
}

void LoginScene::Network_Auth() {
    startRoutine("StartIndicator");
    Network_Login();
}

void LoginScene::Network_Login() {
    StopIndicator();
    std::string key = ServerLink::login("dummy", _strId);
    // The user data is filled in first and the expiry stamped next, so both are in place when
    // LoginDataSave runs.
    shell::UserData::LoginDateInit(key, _strId, "", "dummy");
    if (shell::UserData::userInfo) shell::UserData::userInfo->expires_inTime = world().clock().nowTicks();
    shell::UserData::LoginDataSave();
    setActive("Login", false);
    shell::LoadingPanel::find().show();
    // The stored login goes on into the game like every other path.
    shell::UserData::LoginSuccess();
}

// Length is tested before characters, so an id such as "a!" gets the length error, Error_IdPw, and
// not Error_IdAlpha.
bool LoginScene::Chk_Id() {
    if (!idLengthOk(_strId)) {
        Error_Msg("Error_IdPw", "");
        return false;
    }
    if (!idCharactersOk(_strId)) {
        Error_Msg("Error_IdAlpha", "");
        return false;
    }
    return true;
}

bool LoginScene::Chk_Pw() { return pwOk(_strPw); }

void LoginScene::onClickNickName() { NickName(); }

void LoginScene::NickName() {
    _strNickname = withoutSpaces(inputValue(kNickInput));
    // The limit applies after the spaces are gone: "abcd efgh" has nine characters but counts as 8
    // and passes.
    if (units(_strNickname) > kMaxNickUnits) Error_Msg("Error_NickLength", "");
    else if (_strNickname.find('+') != std::string::npos) Error_Msg("Error_NickAlpha", "");
    else Network_NickName();
}

void LoginScene::Network_NickName() {
    // Ignores a second click once a request has begun. The flag is cleared only on failure, since
    // success closes the entry.
    if (_bNickIng) return;
    startRoutine("StartIndicator");
    _bNickIng = true;
    std::string reply = ServerLink::request(shell::requestpath::kNickname, ServerLink::Method::PUT, {{"nickname", _strNickname}});
    // Only the exact reply "1" counts as success; an empty reply is treated as a failure too.
    if (reply != "1") {
        // The entry opens again so the player can retry.
        ELOG_WARN("login scene: the nickname request answered \"{}\"", reply);
        Error_Msg("Error_NickFail", "");
        _bNickIng = false;
        StopIndicator();
        return;
    }
    // The name is stored in both places before endTutorial is called at the end.
    cutscenes::RN_Mgr::_Instance().setNickName(_strNickname);
    if (shell::UserData::userInfo) shell::UserData::userInfo->player_name = _strNickname;
    setActive("Intro", false);
    setActive("NickName", false);
    shell::LoadingPanel::find().show();
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundStop();
    if (TutorialManager* manager = TutorialManager::My()) manager->endTutorial();
}

// A non-empty strErrorMsg is shown as it stands and the code is ignored. With an empty one the
// code is looked up and its text passed through the language manager.
void LoginScene::Error_Msg(const std::string& strCode, const std::string& strErrorMsg) {
    std::string text = !strErrorMsg.empty()
                           ? strErrorMsg
                           : shell::LanguageMgr::_Instance().getInCodeLanguageString(errorText(strCode));
    shell::PublicPopup::errorPopupOpen(text, "Login Scene Error");
}

engine::Routine LoginScene::StartIndicator() {
    auto& platform = Platform::current();
    platform.setBusyStyle(engine::platform::BusyStyle::Small);
    platform.setBusy(true);
    co_await engine::wait::seconds(0);
}

// Stopping the routine does not undo the busy state it has set, so that is cleared separately.
void LoginScene::StopIndicator() {
    stopRoutine("StartIndicator");
    Platform::current().setBusy(false);
}

// Takes a path below "UI Root". A missing widget is logged here and returned as null, which the
// helpers below turn into an empty value or no action.
engine::GameObject* LoginScene::ui(const char* path) const {
    engine::Transform* root = _objStandard ? _objStandard->transform() : nullptr;
    auto* t = root ? root->find(path) : nullptr;
    if (!t) ELOG_ERROR("content error: the login scene has no \"UI Root/{}\"", path);
    return t ? t->gameObject() : nullptr;
}

// A missing field reads as empty, which for an id fails the minimum length of 4 and so stops the
// request.
std::string LoginScene::inputValue(const char* path) const {
    auto* go = ui(path);
    auto* input = go ? go->getComponent<engine::ui::InputField>() : nullptr;
    return input ? input->value() : std::string();
}

void LoginScene::setInputValue(const char* path, const std::string& value) const {
    auto* go = ui(path);
    if (auto* input = go ? go->getComponent<engine::ui::InputField>() : nullptr) input->setValue(value);
}

void LoginScene::setActive(const char* path, bool on) const {
    if (auto* go = ui(path)) go->setActive(on);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::LoginScene)

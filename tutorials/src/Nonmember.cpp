/*
 * Signs a guest in with an identity made from the clock. NonmemberJoin derives a number, uses it
 * as id and password, and passes on to the registration request, which locks the login inputs and
 * then runs the login. The login stores the session data with its expiry and lets the guest into
 * the game. The id has to be set before either network step, since both read it from the object.
 */
#include "tutorials/Nonmember.h"

#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "shell/LoadingPanel.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

namespace tutorials {

namespace {
constexpr int64_t kGuestIdModulus = 100'000'000;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr const char* kLoginInputs[] = {"UI Root/Login/A_Login/LoginLabel/IDInput",
                                        "UI Root/Login/A_Login/LoginLabel/PWInput"};
}  // namespace

void Nonmember::describe(engine::TypeInfo<Nonmember>& t) {
    t.base<engine::Behaviour>();
    t.method("CheckVersion", &Nonmember::CheckVersion);
    t.method("NonmemberJoin", &Nonmember::NonmemberJoin);
    t.method("OnTouch", &Nonmember::OnTouch);
}

// Keeps the last eight decimal digits of the time: 1,700,000,012,345 leaves 12,345 and gives
// "12345". Leading zeros are not written, so the length varies.
std::string Nonmember::guestId(int64_t unixMillis) {
    int64_t id = unixMillis % kGuestIdModulus;
    // In C++ the remainder takes the sign of the dividend, so a time before the epoch gives a
    // negative one: -1 becomes 99,999,999.
    if (id < 0) id += kGuestIdModulus;
    return std::to_string(id);
}

// Turns a lifetime in seconds into an absolute time in ticks; 3600 adds 36,000,000,000. A reply
// that is no JSON object, or has no whole number in "expires_in", yields nowTicks, an expiry that
// is due at once.
int64_t Nonmember::expiryTicks(const std::string& reply, int64_t nowTicks) {
    auto parsed = engine::parseJson(reply);
    if (!parsed || !parsed->is_object()) return nowTicks;
    auto it = parsed->find("expires_in");
    if (it == parsed->end() || !it->is_number_integer()) return nowTicks;
    return nowTicks + it->get<int64_t>() * kTicksPerSecond;
}

void Nonmember::awake() { CheckVersion(); }

// Compares no version; it switches its own object off, and awake does this as soon as the
// component wakes.
void Nonmember::CheckVersion() { gameObject()->setActive(false); }

void Nonmember::NonmemberJoin() {
    // The subtraction moves the start of the count to the Unix epoch, which is what guestId takes.
    const auto& clock = world().clock();
    _strId = guestId(clock.nowMillis() - engine::Clock::localMillisAtUnixEpoch());
    _strPw = _strId;
    Network_Join();
}

void Nonmember::Network_Join() {
    shell::ServerLink::request(shell::requestpath::kMemberReg, shell::ServerLink::Method::POST, {{"id", _strId}, {"password", _strPw}});
    auto* scene = engine::GameObject::find("LoginScene");
    // A missing input is logged and the loop goes on, so the other one is still locked and the
    // login still follows.
    for (const char* path : kLoginInputs) {
        auto* t = scene ? scene->transform()->find(path) : nullptr;
        auto* input = t ? t->gameObject()->getComponent<engine::ui::InputField>() : nullptr;
        if (input) input->setInputEnabled(false);
        else ELOG_ERROR("content error: no input field \"LoginScene/{}\" for the guest join", path);
    }
    shell::LoadingPanel::find().show();
    Network_Login();
}

void Nonmember::Network_Auth() { Network_Login(); }

void Nonmember::Network_Login() {
    std::string key = shell::ServerLink::login("dummy", _strId);
    shell::UserData::LoginDateInit(key, _strId, "", "dummy");
    // The login reply serves twice, as the stored key and as the JSON that holds the lifetime. The
    // expiry is set between LoginDateInit and LoginDataSave so that it is in place when the save
    // runs.
    if (shell::UserData::userInfo)
        shell::UserData::userInfo->expires_inTime = expiryTicks(key, world().clock().nowTicks());
    shell::UserData::LoginDataSave();
    shell::LoadingPanel::find().show();
    // The guest goes on into the game like every other login.
    shell::UserData::LoginSuccess();
}

void Nonmember::OnTouch() {}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::Nonmember)

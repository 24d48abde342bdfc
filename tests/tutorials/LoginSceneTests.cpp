// The login scene on the demo content, against a scripted local server: the panels at opening,
// the ID and password checks, the join and the login, the guest join, the nickname entry and
// the error texts.
#include "support/DemoRoad.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "tutorials/LoginBtn.h"
#include "tutorials/LoginScene.h"
#include "tutorials/Nonmember.h"
#include "tutorials/TutorialManager.h"

using namespace engine;
using shell::UserData;
using tutorials::LoginBtn;
using tutorials::LoginScene;
using tutorials::Nonmember;

namespace {

// Expected texts go through the scene's own lookup, so these tests check which error was chosen.
// The wording itself is pinned only in the last test.
std::string kr(const char* code) { return LoginScene::errorText(code); }

// Each test starts with the login scene open and the OK dialog closed. Two roots are in play: `at`
// searches the "UI Root" inside the login scene, while `under` reaches the demo root scene, where
// the dialog and the loading panel live.
struct Login : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so the failure has
        // to be checked here before the scene is touched.
        if (HasFatalFailure()) return;
        ASSERT_NE(login(), nullptr);
        closePopup();
    }
    GameObject* root() { return GameObject::find("LoginScene"); }
    LoginScene* login() { return root() ? root()->getComponent<LoginScene>() : nullptr; }
    // Gives null for an unknown path but expects the scene root to exist, which `SetUp` has
    // asserted through `login()`. `input` uses the result directly, so its paths must be right.
    GameObject* at(const std::string& path) {
        auto* t = root()->transform()->find("UI Root/" + path);
        return t ? t->gameObject() : nullptr;
    }
    ui::InputField* input(const std::string& path) { return at(path)->getComponent<ui::InputField>(); }
    void type(const std::string& path, const std::string& text) { input(path)->setValue(text); }
    GameObject* popup() { return under("UI Root/PopUpUI/TextPopup21000"); }
    void closePopup() { popup()->setActive(false); }
    // The text of the OK dialog, "" while it is closed.
    std::string shown() {
        // The label is read only while the dialog is open, so a text left from an earlier case
        // does not count as shown.
        if (!popup()->activeSelf()) return "";
        return popup()->transform()->find("Label")->gameObject()->getComponent<ui::Label>()->text();
    }
    // Compares whole lines, not prefixes: "/member/reg id=" matches only a request with an empty
    // ID and nothing after it.
    bool sent(const std::string& line) { return std::find(asked.begin(), asked.end(), line) != asked.end(); }
};

}  // namespace

TEST_F(Login, WithoutARecordTheLoginPanelShows) {
    EXPECT_TRUE(at("Login")->activeSelf());
    EXPECT_TRUE(at("Login/C_Login")->activeSelf());
    EXPECT_FALSE(at("Intro")->activeSelf());
    EXPECT_FALSE(under("UI Root/JsonLoadingUI")->activeSelf());
    // The scene's own "UI Root" is meant, found through the scene root because the demo root scene
    // has an object of the same name.
    EXPECT_EQ(login()->_objStandard.get(), root()->transform()->find("UI Root")->gameObject());
    // The guest join hides its own object when created.
    EXPECT_FALSE(root()->transform()->find("Nonmember")->gameObject()->activeSelf());
}

TEST_F(Login, AStoredRecordShowsThePrologueWithTheHeartbeat) {
    UserData::LoginDateInit(K, "someone", "", "dummy");
    UserData::LoginDataSave();
    // Saving and then dropping the copy in memory means the scene has to find the record in
    // storage.
    UserData::userSaveData.reset();
    // Switched on by hand, so that finding it off below shows that the scene hid it.
    under("UI Root/JsonLoadingUI")->setActive(true);
    // `SetUp` opened the scene without a record; the second load runs the opening again with one.
    ASSERT_TRUE(loop.world().loadSceneNow("LoginScene"));
    loop.step();
    EXPECT_FALSE(at("Login")->activeSelf());
    EXPECT_TRUE(at("Intro")->activeSelf());
    EXPECT_FALSE(under("UI Root/JsonLoadingUI")->activeSelf());
    ASSERT_TRUE(shell::SoundManager::my);
    EXPECT_EQ(shell::SoundManager::my->curBgmName, "heartbeat");
    ASSERT_NE(shell::SoundManager::my->bgmSource(), nullptr);
    EXPECT_TRUE(shell::SoundManager::my->bgmSource()->loop);
    EXPECT_TRUE(shell::SoundManager::my->bgmSource()->isPlaying());
}

TEST_F(Login, IdCheckShowsTheFirstRuleBroken) {
    struct Case {
        const char* id;
        const char* error;  // "" when the ID passes
    };
    // Length comes first, then the characters. 16 letters pass and 17 do not; "가나" breaks both
    // rules but reports the length, being two units. "Abcd" fails where "aBCD" passes: a capital
    // is refused only at the start.
    const Case cases[] = {
        {"ab", "Error_IdPw"},
        {"abcdefghijklmnopq", "Error_IdPw"},
        {"abcdefghijklmnop", ""},
        {"abcd가", "Error_IdAlpha"},
        {"Abcd", "Error_IdAlpha"},
        {"aBCD", ""},
        {"ab cd", "Error_IdAlpha"},
        {"mira_07-x", ""},
        {"가나", "Error_IdPw"},
    };
    for (const auto& c : cases) {
        closePopup();
        // The check reads this member, not the input field, so no form has to be filled in.
        login()->_strId = c.id;
        EXPECT_EQ(login()->Chk_Id(), *c.error == 0) << c.id;
        EXPECT_EQ(shown(), *c.error ? kr(c.error) : "") << c.id;
    }
}

TEST_F(Login, UnitsCountSixteenBitUnits) {
    EXPECT_EQ(LoginScene::units("abc"), 3u);
    // Nine bytes in UTF-8 but three units, so the length limits treat a Korean syllable like a
    // Latin letter.
    EXPECT_EQ(LoginScene::units("가나다"), 3u);
    EXPECT_EQ(LoginScene::units("a\xF0\x9F\x98\x80"), 3u);  // a character beyond the basic plane counts two
}

TEST_F(Login, LoginFormRemovesSpacesAndChecksThePassword) {
    type("Login/A_Login/LoginLabel/IDInput", "mira");
    type("Login/A_Login/LoginLabel/PWInput", "abc");
    login()->Login();
    EXPECT_EQ(shown(), kr("Error_IdPw"));
    // A refused login must leave the flag clear, or the player could not try again.
    EXPECT_FALSE(login()->_bLoginIng);

    closePopup();
    // Spaces are removed before the checks: the ID becomes "mira" and the password "abcd", whose
    // four characters are just enough where "abc" was too short.
    type("Login/A_Login/LoginLabel/IDInput", " mi ra ");
    type("Login/A_Login/LoginLabel/PWInput", "ab cd");
    login()->Login();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(login()->_strId, "mira");
    EXPECT_TRUE(login()->_bLoginIng);
}

TEST_F(Login, JoinChecksTheConfirmationFirstAndKeepsSpaces) {
    struct Case {
        const char* id;
        const char* pw;
        const char* confirmation;
        const char* error;
    };
    // The rows fix the order of the checks. "abc" against "abd" reports the difference although
    // both are too short, so the confirmation precedes the password's length. In the last row the
    // passwords differ too, yet the short ID "mi" is reported, so the ID precedes both.
    const Case cases[] = {
        {"mira", "abc", "abd", "Error_DifferentPw"},
        {"mira", "abc", "abc", "Error_IdPw"},
        {"mi ra", "abcd", "abcd", "Error_IdAlpha"},
        {"mi", "abcd", "abce", "Error_IdPw"},
    };
    for (const auto& c : cases) {
        closePopup();
        type("Login/B_Creat_Account/JoinLabel/IDInput", c.id);
        type("Login/B_Creat_Account/JoinLabel/PWInput", c.pw);
        type("Login/B_Creat_Account/JoinLabel/PWChkInput", c.confirmation);
        login()->Join();
        EXPECT_EQ(shown(), kr(c.error)) << c.id << " " << c.pw;
    }
    // This is the line the "mi ra" row would have sent had the join removed spaces as the login
    // does.
    EXPECT_FALSE(sent("/member/reg id=mira password=abcd"));
}

TEST_F(Login, AJoinFillsTheLoginForm) {
    at("Login")->getComponent<LoginBtn>()->CheckJoin(nullptr);
    EXPECT_FALSE(at("Login/A_Login")->activeSelf());
    EXPECT_TRUE(at("Login/B_Creat_Account")->activeSelf());
    type("Login/B_Creat_Account/JoinLabel/IDInput", "mira_1");
    type("Login/B_Creat_Account/JoinLabel/PWInput", "pass-1");
    type("Login/B_Creat_Account/JoinLabel/PWChkInput", "pass-1");
    // The join button reaches the scene by name.
    at("Login")->getComponent<LoginBtn>()->onClickJoinBtn(nullptr);
    // Nothing steps the loop after the button, so the request, its reply and the change of form
    // all happen within the call.
    EXPECT_TRUE(sent("/member/reg id=mira_1 password=pass-1"));
    EXPECT_TRUE(at("Login/A_Login")->activeSelf());
    EXPECT_FALSE(at("Login/B_Creat_Account")->activeSelf());
    EXPECT_EQ(input("Login/A_Login/LoginLabel/IDInput")->value(), "mira_1");
    EXPECT_EQ(input("Login/A_Login/LoginLabel/PWInput")->value(), "pass-1");
    EXPECT_FALSE(login()->_bJoinIng);
    // The join returns with the platform still busy; after a login, the next test expects it idle.
    EXPECT_TRUE(platform::Platform::current().busy());
}

TEST_F(Login, AnIdLoginStoresTheRecordAndGoesOnIntoTheGame) {
    type("Login/A_Login/LoginLabel/IDInput", "mira");
    type("Login/A_Login/LoginLabel/PWInput", "pass");
    at("Login")->getComponent<LoginBtn>()->onClickLoginBtn(nullptr);
    EXPECT_FALSE(at("Login")->activeSelf());
    EXPECT_FALSE(platform::Platform::current().busy());
    ASSERT_TRUE(UserData::userSaveData);
    // Dropping the copy in memory makes `UserData::Login` succeed only from the record the login
    // stored.
    UserData::userSaveData.reset();
    ASSERT_TRUE(UserData::Login());
    EXPECT_EQ(log::capturedCount("LoginSuccess"), 1u);
    // The game load follows: its loaders ask for the user record.
    ASSERT_TRUE(loop.stepUntil([&] { return sent("user/info/" + K); }, 10));
    // A second login in the same visit is not sent.
    login()->Login();
    EXPECT_EQ(log::capturedCount("LoginSuccess"), 1u);
}

TEST_F(Login, TheGuestJoinsWithTheClockAndGoesOnIntoTheGame) {
    // The ID is the clock's milliseconds modulo 100,000,000, without leading zeros: 1767225600123
    // leaves 25600123, and 100000000 leaves "0".
    EXPECT_EQ(Nonmember::guestId(1'767'225'600'123), "25600123");
    EXPECT_EQ(Nonmember::guestId(100'000'000), "0");
    EXPECT_EQ(Nonmember::guestId(42), "42");
    EXPECT_EQ(Nonmember::expiryTicks(K, 1000), 1000);
    // A tick is 100 ns, so 3 seconds add 30,000,000. Where no number can be read from the reply,
    // the start value comes back unchanged.
    EXPECT_EQ(Nonmember::expiryTicks(R"({"expires_in": 3})", 1000), 1000 + 30'000'000);
    EXPECT_EQ(Nonmember::expiryTicks(R"({"expires_in": "x"})", 1000), 1000);

    auto* guest = root()->transform()->find("Nonmember")->gameObject()->getComponent<Nonmember>();
    // Must be read right before the join: the ID is made from the same clock, so the two agree
    // only while it stands still between the readings.
    int64_t unixMillis = loop.world().clock().nowMillis() - Clock::localMillisAtUnixEpoch();
    guest->NonmemberJoin();
    const std::string id = Nonmember::guestId(unixMillis);
    EXPECT_EQ(guest->_strId, id);
    EXPECT_TRUE(sent("/member/reg id=" + id + " password=" + id));
    EXPECT_FALSE(input("Login/A_Login/LoginLabel/IDInput")->inputEnabled());
    EXPECT_FALSE(input("Login/A_Login/LoginLabel/PWInput")->inputEnabled());
    EXPECT_TRUE(under("UI Root/JsonLoadingUI")->activeSelf());
    EXPECT_EQ(log::capturedCount("LoginSuccess"), 1u);
    EXPECT_EQ(logins, 1);
}

TEST_F(Login, AnAccountButtonWhileTheManagerIsBusyStartsNothing) {
    // Static, so that the lambda below can use it without a capture.
    static LoginBtn* panel = nullptr;
    panel = at("Login")->getComponent<LoginBtn>();
    // The hook presses the second button in the middle of the first login, so it must be set
    // before `Google_Login` is called.
    duringLogin = [] { panel->Facebook_Login(); };
    panel->Google_Login();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(at("Login/C_Login")->activeSelf());
    EXPECT_TRUE(sent("/member/reg id="));
    EXPECT_EQ(log::capturedCount("a login is under way"), 1u);
}

TEST_F(Login, NicknameRules) {
    // Any reply other than "1" counts as a refusal, so every name that passes the checks ends in
    // the failure text.
    replies["user/info/nickname/"] = "";
    struct Case {
        const char* typed;
        const char* error;     // "" when it is sent
        const char* sentLine;  // the request, when sent
    };
    // The limit is eight units, counted after spaces are removed: "a b c d e f g h" is 15
    // characters as typed and passes as 8, while nine letters or nine syllables fail. An empty
    // name breaks neither rule and is sent.
    const Case cases[] = {
        {"abcdefghi", "Error_NickLength", nullptr},
        {"가나다라마바사아자", "Error_NickLength", nullptr},
        {"a b c d e f g h", "", "user/info/nickname/ nickname=abcdefgh"},
        {"a+b", "Error_NickAlpha", nullptr},
        {"가 나 다", "", "user/info/nickname/ nickname=가나다"},
        {"", "", "user/info/nickname/ nickname="},
    };
    for (const auto& c : cases) {
        closePopup();
        // Cleared for each case, since a refused name is recognised by an empty request list.
        asked.clear();
        type("NickName/NickInput", c.typed);
        login()->onClickNickName();
        if (c.sentLine) {
            EXPECT_TRUE(sent(c.sentLine)) << c.typed;
            // The reply was not "1": the failure shows and the entry opens again.
            EXPECT_EQ(shown(), kr("Error_NickFail")) << c.typed;
            // After a failure the flag must be clear again, or the next case's name would not be
            // sent.
            EXPECT_FALSE(login()->_bNickIng);
            EXPECT_FALSE(platform::Platform::current().busy());
        } else {
            EXPECT_TRUE(asked.empty()) << c.typed;
            EXPECT_EQ(shown(), kr(c.error)) << c.typed;
        }
    }
}

TEST_F(Login, AnAcceptedNicknameEndsTheIntroStep) {
    replies["user/info/nickname/"] = "1";
    tutorials::TutorialManager::My()->goToTutorial();
    // The accepted name records the current tutorial as done, so the index here must be the one
    // expected in the request below.
    ASSERT_EQ(tutorials::TutorialManager::My()->curTutorialIndex, 30000);
    // The intro, the name entry and the heartbeat are put up by hand, so that finding them gone
    // afterwards shows that the accepted name ended them.
    at("Intro")->setActive(true);
    at("NickName")->setActive(true);
    shell::SoundManager::my->bgmSoundPlay("heartbeat", true);
    type("NickName/NickInput", "미 라");
    login()->onClickNickName();
    EXPECT_EQ(cutscenes::RN_Mgr::_Instance().NickName(), "미라");
    EXPECT_EQ(UserData::userInfo->player_name.value_or(""), "미라");
    EXPECT_FALSE(at("Intro")->activeSelf());
    EXPECT_FALSE(at("NickName")->activeSelf());
    EXPECT_EQ(shell::SoundManager::my->curBgmName, "");
    EXPECT_TRUE(sent("user/tutorial/update/ index=30000"));
    // A second tap sends nothing more.
    asked.clear();
    // Unlike a refused name, an accepted one leaves the entry shut.
    login()->onClickNickName();
    EXPECT_TRUE(asked.empty());
}

TEST_F(Login, ErrorTextsComeFromTheCodeUnlessAMessageIsGiven) {
    struct Case {
        const char* code;
        const char* message;
        std::string expected;
    };
    // A given message wins over the code and is shown unchanged; unknown and empty codes fall back
    // to `kFailText`. In the last row "\\n" is a backslash and an "n", two characters that the
    // label's text keeps as they are.
    const Case cases[] = {
        {"Error_IdPw", "", "아이디와 패스워드 확인후 다시 시도해주세요."},
        {"Error_IdPw", "as it is", "as it is"},
        {"Error_Nothing", "", LoginScene::kFailText},
        {"", "", LoginScene::kFailText},
        {"Error_NickFail", "", "닉네임 등록에 실패하였습니다.\\n확인 후 다시 시도하여 주세요."},
    };
    for (const auto& c : cases) {
        closePopup();
        login()->Error_Msg(c.code, c.message);
        EXPECT_EQ(shown(), c.expected) << c.code << "/" << c.message;
    }
}

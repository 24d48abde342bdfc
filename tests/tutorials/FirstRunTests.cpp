// The first-run screens on the demo content, against a scripted local server: the prologue of
// the login scene, and "Question Scene" with its terms panel, questionnaire and collider screen.
#include "support/DemoRoad.h"

#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "shell/AutoXmlParser.h"
#include "shell/LevelLoader.h"
#include "shell/Monster.h"
#include "shell/SoundManager.h"
#include "shell/UserSaveData.h"
#include "tutorials/Intro.h"
#include "tutorials/Provision.h"
#include "tutorials/Question.h"
#include "tutorials/QuestionScene.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>

using namespace engine;
using shell::UserData;
using tutorials::E_QUESTION_STATE;
using tutorials::Intro;
using tutorials::Question;

namespace {

// The tests share one pattern: look up objects by path, call a component's handler directly or let
// frames pass, then check the screen and the request lines gathered in `asked`.
struct FirstRun : testsupport::DemoRoad {
    // Gives null when the root or the path is not found, and callers use the result unchecked, so
    // a path must match the demo scene exactly. Hidden objects are found too, which the
    // `activeSelf` checks depend on.
    GameObject* inScene(const std::string& root, const std::string& path) {
        auto* r = GameObject::find(root);
        auto* t = r ? r->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    ui::Label* label(GameObject* go) { return go->getComponent<ui::Label>(); }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so 4.9 gives 294 and
    // 0.2 gives 12 even when the product falls just short of a whole number.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) loop.step();
    }
    // Compares the whole line, path, space and parameters, so a request with another index does
    // not match.
    bool sent(const std::string& line) { return std::find(asked.begin(), asked.end(), line) != asked.end(); }
    // Opens "Question Scene" with these steps recorded, the tutorial manager choosing afresh.
    void openQuestionScene(std::vector<std::string> steps) {
        // The steps must be in place before the manager chooses, and the choice made before the
        // scene loads.
        recorded() = std::move(steps);
        tutorials::TutorialManager::My()->goToTutorial();
        shell::LevelLoader::My()->LoadLevel("Question Scene");
        loop.step();
    }
};

}  // namespace

TEST_F(FirstRun, AOneLinePrologueEndsWithTheNicknameEntry) {
    // Replaced before the intro is activated, because the label is expected to hold the line as
    // soon as `setActive` returns.
    shell::AutoXmlParser::Instance->xmlData[Intro::kSheet] = {{"sname", {"1"}}, {"sdialogue", {"첫 줄"}}};
    GameObject* intro = inScene("LoginScene", "UI Root/Intro");
    intro->setActive(true);
    auto* text = label(inScene("LoginScene", "UI Root/Intro/Intro_TextLabel"));
    EXPECT_EQ(text->text(), "첫 줄");
    EXPECT_FLOAT_EQ(text->alpha(), 0);
    // With the 0.2 seconds further down, this brackets the nickname entry: still hidden after 4.9
    // seconds, shown by 5.1.
    seconds(4.9);
    EXPECT_FALSE(inScene("LoginScene", "UI Root/NickName")->activeSelf());
    EXPECT_FLOAT_EQ(text->alpha(), 1);
    // A touch during the closing move does nothing.
    intro->getComponent<Intro>()->touch();
    EXPECT_EQ(text->text(), "첫 줄");
    seconds(0.2);
    EXPECT_TRUE(inScene("LoginScene", "UI Root/NickName")->activeSelf());
    EXPECT_FALSE(inScene("LoginScene", "UI Root/Intro/TouchCollider")->activeSelf());
    seconds(0.5);
    EXPECT_NEAR(text->transform()->localPosition().y, Intro::kEndHeight, 0.01);
}

TEST_F(FirstRun, ATouchDuringALineShowsTheNextAtOnce) {
    GameObject* intro = inScene("LoginScene", "UI Root/Intro");
    intro->setActive(true);
    auto* component = intro->getComponent<Intro>();
    auto* text = label(inScene("LoginScene", "UI Root/Intro/Intro_TextLabel"));
    // Kept as a copy, so the comparison after the touch is with the old words and not with the
    // label's current ones.
    const std::string first = text->text();
    // With three lines, a touch on the first has a next line to show; the single line of the test
    // above leaves it nothing.
    ASSERT_EQ(component->_nTextCnt, 3);
    seconds(2.0);  // the first line is fading in
    EXPECT_GT(text->alpha(), 0);
    component->touch();
    EXPECT_NE(text->text(), first);
    EXPECT_EQ(component->_nCurIdx, 2);
    EXPECT_FLOAT_EQ(text->alpha(), 0);
    // The old line's timers are gone: one line at a time goes on.
    seconds(3.0);
    // A timer left from the first line that fired during these three seconds would show as index
    // 3.
    EXPECT_EQ(component->_nCurIdx, 2);
}

TEST_F(FirstRun, TheTermsStepEndsAtOnce) {
    openQuestionScene({"30000", "60000"});
    ASSERT_EQ(scene(), "Question Scene");
    EXPECT_TRUE(sent("user/tutorial/update/ index=90000"));
    EXPECT_EQ(tutorials::Provision::termsUrl(), "https://morvane.example.com/AWSSNS/terms.html");
}

TEST_F(FirstRun, TheTermsButtonsOpenTheTermsPage) {
    // With 90000 and 110000 recorded as well, the scene starts with this panel hidden, so the test
    // switches it on itself.
    openQuestionScene({"30000", "60000", "90000", "110000"});
    GameObject* panel = inScene("Question Scene", "UI Root/Provision");
    // Both boxes start ticked: the panel closes as soon as it is created.
    panel->setActive(true);
    EXPECT_FALSE(panel->activeSelf());
    auto* terms = panel->getComponent<tutorials::Provision>();
    terms->OnChkProvisionA();
    EXPECT_FALSE(terms->_bChkA);
    // `activeSelf` is the object's own flag, so the two marks can be read although the panel above
    // them is closed.
    EXPECT_TRUE(inScene("Question Scene", "UI Root/Provision/CheckA/Check_OFF")->activeSelf());
    EXPECT_FALSE(inScene("Question Scene", "UI Root/Provision/CheckA/Check_ON")->activeSelf());
    terms->OnViewProvisionB();
    EXPECT_EQ(platform::Platform::current().openedUrls().back(), tutorials::Provision::termsUrl());
}

// Scores are listed from attribute 1 to 4 and the result is the attribute's number, not its
// position: {0, 0, 0, 1} gives 4. All zeros is a tie of four and gives 1.
TEST_F(FirstRun, BestAttributeTakesTheLowestOfTheTied) {
    EXPECT_EQ(Question::bestAttribute({2, 2, 1, 0}), 1);
    EXPECT_EQ(Question::bestAttribute({0, 0, 0, 0}), 1);
    EXPECT_EQ(Question::bestAttribute({1, 3, 3, 2}), 2);
    EXPECT_EQ(Question::bestAttribute({0, 0, 0, 1}), 4);
}

TEST_F(FirstRun, TheQuestionnaireChoosesAFollowerAndEndsTheStep) {
    replies["user/intro/selection/reward/"] = R"({"reward1": {"index": 14011001, "f_key": "F-new"}, "reward2": null})";
    // One follower and one empty place: the new follower must be appended as the third entry, not
    // put into the gap.
    UserData::userInfo->hasMonster = {std::make_shared<shell::Monster>(14011002, "F-old", 0.0f, 0), nullptr};
    UserData::LoginDateInit(K, "id", "g", "dummy");
    // Gives "F-old" its slot 0 beforehand, so the end of the test can show that the reward did not
    // move it.
    UserData::getUserSaveData()->setMonInven("F-old");
    openQuestionScene({"30000", "60000", "90000"});
    ASSERT_EQ(scene(), "Question Scene");
    EXPECT_FALSE(inScene("Question Scene", "UI Root/Collider")->activeSelf());
    ASSERT_TRUE(inScene("Question Scene", "UI Root/Question")->activeSelf());
    EXPECT_EQ(shell::SoundManager::my->curBgmName, "attribute");
    // Held through `Ref` because the scene change at the end destroys the component; the reference
    // then tests false, where a plain pointer would dangle.
    Ref<Question> q(inScene("Question Scene", "UI Root/Question")->getComponent<Question>());
    auto* line = label(inScene("Question Scene", "UI Root/Question/QuestionLabel"));
    EXPECT_EQ(line->text(), "잠에서 깬 당신 앞에 낯선 노인이 서 있다.");
    q->onClickQuestion();  // the second line, and the answers follow
    EXPECT_EQ(q->_eQuestion, E_QUESTION_STATE::QS_EFFECT);
    auto answer = [&](const char* name) { return inScene("Question Scene", std::string("UI Root/Question/") + name); };
    EXPECT_EQ(label(inScene("Question Scene", "UI Root/Question/questionA/QA_Label"))->text(), "단단한 방패");
    // A touch while the answers fade in is ignored.
    q->OnClickAnswer(answer("questionA"));
    EXPECT_EQ(q->_nQuestionCnt, 0);
    // Attribute 1 scores 2, attribute 3 then 1, attribute 2 then 2.
    for (const char* pick : {"questionA", "questionC", "questionB"}) {
        ASSERT_TRUE(q);
        // Answers count only in this state, so each pick first waits for the fade to finish.
        ASSERT_TRUE(loop.stepUntil([&] { return q->_eQuestion == E_QUESTION_STATE::QS_QUETION; }, 400)) << pick;
        q->OnClickAnswer(answer(pick));
        if (std::string(pick) == "questionA") {
            EXPECT_EQ(label(inScene("Question Scene", "UI Root/Question/CountLabel"))->text(), "1 / 1");
        }
        // `!q` comes first: the last answer can remove the component while frames run, and its
        // state must not be read then.
        ASSERT_TRUE(loop.stepUntil([&] { return !q || q->_eQuestion != E_QUESTION_STATE::QS_EFFECT; }, 400)) << pick;
        // A spoken line may stand between two questions and needs a touch to move on; otherwise
        // the next round simply waits for its answers.
        if (q && q->_eQuestion == E_QUESTION_STATE::QS_TALK) q->onClickQuestion();
    }
    // The result went out at once and the step ended: the next step's scene has taken over.
    EXPECT_FALSE(q);
    // The picks add up to {2, 2, 1, 0}; attributes 1 and 2 tie at 2, and the lower one is sent.
    EXPECT_TRUE(sent("user/intro/selection/reward/ select=1"));
    ASSERT_EQ(UserData::userInfo->hasMonster.size(), 3u);
    ASSERT_TRUE(UserData::userInfo->hasMonster[2]);
    EXPECT_EQ(UserData::userInfo->hasMonster[2]->m_key, "F-new");
    auto save = UserData::getUserSaveData();
    ASSERT_TRUE(save);
    // The new key names the slot it was put in, behind the empty one; the old one keeps its slot.
    EXPECT_EQ(save->invenMonIndexDic.at("F-old"), 0);
    // Checked first because `at` throws on a missing key.
    ASSERT_TRUE(save->invenMonIndexDic.count("F-new"));
    EXPECT_EQ(save->invenMonIndexDic.at("F-new"), 2);
    EXPECT_TRUE(sent("user/tutorial/update/ index=110000"));
}

TEST_F(FirstRun, AfterTheIntroOnlyTheColliderShowsAndItsTouchRecordsTheEnd) {
    openQuestionScene({"30000", "60000", "90000", "110000"});
    EXPECT_TRUE(inScene("Question Scene", "UI Root/Collider")->activeSelf());
    EXPECT_FALSE(inScene("Question Scene", "UI Root/Question")->activeSelf());
    EXPECT_FALSE(inScene("Question Scene", "UI Root/Provision")->activeSelf());
    auto* root = GameObject::find("Question Scene")->getComponent<tutorials::QuestionScene>();
    root->OnTouch();
    EXPECT_TRUE(sent("user/tutorial/update/ index=99999"));
    EXPECT_EQ(std::count(recorded().begin(), recorded().end(), "99999"), 1);
    // Emptied so that the last check covers the second touch alone: with 99999 already recorded,
    // it asks the server nothing.
    asked.clear();
    root->OnTouch();
    EXPECT_TRUE(asked.empty());
}

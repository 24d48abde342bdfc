// The cut-scene runtime on a small scene of its own: a root "D_TEST01" with the UI the runtime
// expects (camera, two bubbles with 10 x 2 labels on a one-unit font grid, tap surface, Skip,
// filter), a map camera and a speaker, and a fixture script that keeps the per-row contract
// (music, actors, last-row hook, bubble) over the dialogue sheet "TEST01".
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Direction_Base.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "support/ObjectPath.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UICamera.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using cutscenes::Direction_Base;
using cutscenes::E_STORY_STATE;
using cutscenes::RN_Mgr;
using shell::UserData;

namespace {

// A scene script as the cut-scenes write them: the per-row contract, the speaker under
// "Character/", and counters for its hooks.
class TestScene : public Direction_Base {
public:
    static void describe(TypeInfo<TestScene>& t) { t.base<Direction_Base>(); }
    int beforeBubbles = 0;
    std::vector<int> behaviourRows;
    std::string speakerPath = "Character/Speaker";

    Routine CameraAni() override {
        playRowMusic();
        CharBehaviour();
        if (isLastRow() && DirEndBehaviour()) co_await wait::nextFrame();
        if (!_bMoveEndTalk) startRoutine("BubbleFadeIn");
    }
    void CharBehaviour() override { behaviourRows.push_back(_nCurTalkIdx); }
    void BeforeBubble() override { ++beforeBubbles; }
    std::string BubbleChar() override { return speakerPath; }
    using Direction_Base::isLastRow;
};

// A script that replaces both bubble routines: the base's taps and arrivals start these.
class OverridingScene : public TestScene {
public:
    static void describe(TypeInfo<OverridingScene>& t) { t.base<TestScene>(); }
    int fadeIns = 0;
    int fadeOuts = 0;
    Routine BubbleFadeIn() override {
        ++fadeIns;
        _eState = E_STORY_STATE::QS_TALK;
        co_await wait::nextFrame();
    }
    Routine BubbleFadeOut() override {
        ++fadeOuts;
        co_await wait::nextFrame();
    }
};

// Another component on the root, with a routine of its own.
struct Ticker : Behaviour {
    static void describe(TypeInfo<Ticker>& t) { t.base<Behaviour>(); }
    int ticks = 0;
    Routine tick() {
        for (;;) {
            ++ticks;
            co_await wait::nextFrame();
        }
    }
};

}  // namespace

ENGINE_COMPONENT(TestScene)
ENGINE_COMPONENT(OverridingScene)

namespace {

const char* kScene = "D_TEST01";
const char* kSheet = "TEST01";

struct Row {
    std::string name;
    std::string text;
    std::string character = "13010001";
    std::string sound = "-1";
    std::string bgm = "-1";
};

struct Cutscene : ::testing::Test {
    TestLoop loop;
    GameObject* root = nullptr;
    GameObject* speaker = nullptr;
    Camera* mapCamera = nullptr;
    shell::AutoXmlParser* store = nullptr;
    int handOvers = 0;

    void SetUp() override {
        platform::Platform::install(std::make_unique<platform::Platform>());
        ui::FontMetrics::set({1, 1, 1});
        loop.writeContent("audio.json",
                          R"({"clips": {"Audio/EffectSound/ding": 0.5, "Audio/BackSound/theme": 60}})");
        store = loop.create("Tables")->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        store->isInit = true;
        shell::SoundManager::my = loop.create("Sound")->addComponent<shell::SoundManager>();
        UserData::userInfo = shell::UserInfo::Create();
        UserData::userInfo->player_name = "Mira";
        RN_Mgr::_Instance().OpenDirScene(kScene, [this] { ++handOvers; });  // no such scene file: it stays here
        mapCamera = loop.create("Map Camera")->addComponent<Camera>();
        mapCamera->orthographic = true;
        fresh();
    }
    // A new scene root with its UI, for the next case of a table.
    void fresh() {
        if (root) loop.world().destroyImmediate(root);
        root = loop.create(kScene);
        buildUi();
        mapCamera->transform()->setLocalPosition({0, 11, -10});
        loop.world().screen() = {};
        handOvers = 0;
        revisionX = 0;
        loop.stepSeconds(0.01);
        log::clearCaptured();
    }
    float revisionX = 0;
    void TearDown() override {
        UserData::userInfo.reset();
        UserData::userSaveData.reset();
        shell::AutoXmlParser::Instance.reset();
        shell::SoundManager::my.reset();
        ui::FontMetrics::reset();
        platform::Platform::install(std::make_unique<platform::Platform>());
    }

    GameObject* path(GameObject* parent, const std::string& relPath) {
        return tests::objectPath(loop, parent, relPath);
    }
    GameObject* at(const std::string& p) {
        auto* t = root->transform()->find(p);
        return t ? t->gameObject() : nullptr;
    }
    void buildUi() {
        path(root, "UI Root/Camera")->addComponent<ui::UICamera>();
        for (const char* bubble : {"BubbleSprite", "BubbleSpriteL"}) {
            GameObject* b = path(root, std::string("UI Root/Bubble/") + bubble);
            b->addComponent<ui::Sprite>()->setAlpha(0);
            for (const char* name : {"TalkLabel", "NameLabel"}) {
                auto* label = path(b, name)->addComponent<ui::Label>();
                label->setFontSize(1);
                label->setDimensions(10, 2);
                label->setOverflow(ui::Overflow::ClampContent);
            }
        }
        for (const char* button : {"UI Root/TouchCollider", "UI Root/Skip"})
            path(root, button)->addComponent<ui::ButtonMessage>();
        path(root, "UI Root/Filter")->addComponent<ui::Sprite>()->setAlpha(0.2f);
    }
    // The dialogue sheet, with its language columns for the current language.
    void sheet(const std::vector<Row>& rows) {
        const auto& lang = shell::LanguageMgr::_Instance();
        shell::Sheet s;
        for (const Row& r : rows) {
            s[lang.getSheetLanguageString("sname")].push_back(r.name);
            s[lang.getSheetLanguageString("sdialogue")].push_back(r.text);
            s["icharacter"].push_back(r.character);
            s["isound"].push_back(r.sound);
            s["ibgm"].push_back(r.bgm);
        }
        store->xmlData[kSheet] = s;
    }
    template <class Script = TestScene>
    Script* start(const std::vector<Row>& rows, bool endBehaviour = false) {
        sheet(rows);
        auto* script = root->addComponent<Script>();
        script->_bEndBegaviour = endBehaviour;
        script->InitBase();
        script->_cameraDir = mapCamera;
        script->_fRevisionBubbleX = revisionX;
        speaker = loop.create("Speaker", root->transform()->find("Character"));
        speaker->transform()->setLocalPosition({1, 0, 0});
        script->StartDirection();
        return script;
    }
    // Frames of 0.01 s.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.01)); i < n; ++i) loop.stepSeconds(0.01);
    }
    float alpha(const char* p) { return at(p)->getComponent<ui::Widget>()->alpha(); }
    ui::Label* label(const char* bubble, const char* name = "TalkLabel") {
        return at(std::string("UI Root/Bubble/") + bubble + "/" + name)->getComponent<ui::Label>();
    }
    size_t rowsStarted(int row) { return log::capturedCount("cutscene D_TEST01 row " + std::to_string(row)); }
};

}  // namespace

// The set-up finds the UI, counts the rows on the language's name column, makes the actor
// parents and the actor-state object, aims both buttons at the root and makes the filter opaque;
// the beginning starts row 0's step and clears the filter over 4.5 s.
TEST_F(Cutscene, SetUpAndBeginning) {
    auto* script = root->addComponent<TestScene>();
    sheet({{"A", "one"}, {"B", "two"}, {"C", "three"}});
    // Another language's names hold more rows; they do not count.
    const bool korean = shell::LanguageMgr::_Instance().getSheetLanguageString("sname") == "sname";
    store->xmlData[kSheet][korean ? "snameeng" : "sname"] = {"a", "b", "c", "d", "e"};
    script->InitBase();
    EXPECT_EQ(script->_strSceneName, kScene);
    EXPECT_EQ(script->_strSheetName, kSheet);
    EXPECT_EQ(script->_nTalkTotalCnt, 3);
    EXPECT_EQ(at("UI Root/Camera")->getComponent<ui::UICamera>()->depth(), 52);
    for (const char* made : {"Character", "Monster", "Singleton Object/Dir_Mgr"}) EXPECT_NE(at(made), nullptr) << made;
    EXPECT_EQ(&cutscenes::Dir_Mgr::_Instance(), at("Singleton Object/Dir_Mgr")->getComponent<cutscenes::Dir_Mgr>());
    for (const char* button : {"UI Root/TouchCollider", "UI Root/Skip"})
        EXPECT_EQ(at(button)->getComponent<ui::ButtonMessage>()->target(), root) << button;
    EXPECT_FLOAT_EQ(alpha("UI Root/Filter"), 1);
    EXPECT_FALSE(script->_corCameraAni);

    script->_cameraDir = mapCamera;
    script->StartDirection();
    EXPECT_TRUE(script->_corCameraAni);
    EXPECT_EQ(rowsStarted(0), 1u);
    run(2.25);
    EXPECT_NEAR(alpha("UI Root/Filter"), 0.5f, 0.02f);
    run(2.26);
    EXPECT_FLOAT_EQ(alpha("UI Root/Filter"), 0);
}

// One bubble step per case: which bubble opens (counted in UTF-16 units after the nickname went
// in), the name shown, the placement over the speaker with the camera-height correction, and the
// rows without text, which play their sound, run the hook and move on after 1 s.
TEST_F(Cutscene, BubbleStep) {
    struct Case {
        const char* what;
        std::string name, text;
        float cameraY;
        const char* bubble;  // nullptr: no bubble
        std::string shownName;
        float yCorrection;  // times _fRevisionBubbleY, with _fRevisionBubbleX added when not 0
    };
    const std::string hangul24 = "가나다라마바사아자차카타파하가나다라마바사아자차";
    const std::vector<Case> cases = {
        {"empty text", "A", "", 11, nullptr, "", 0},
        {"text -1", "A", "-1", 11, nullptr, "", 0},
        {"24 characters", "A", std::string(24, 'a'), 11, "BubbleSprite", "A", 0},
        {"25 characters", "A", std::string(25, 'a'), 11, "BubbleSpriteL", "A", 0},
        {"24 Hangul characters", "A", hangul24, 11, "BubbleSprite", "A", 0},
        {"24 after the nickname", "A", "#$" + std::string(20, 'a'), 11, "BubbleSprite", "A", 0},
        {"25 after the nickname", "A", "#$" + std::string(21, 'a'), 11, "BubbleSpriteL", "A", 0},
        {"name #$", "#$", "hi", 11, "BubbleSprite", "Mira", 0},
        {"name x#$", "x#$", "hi", 11, "BubbleSprite", "x#$", 0},
        {"camera at 9.99", "A", "hi", 9.99f, "BubbleSprite", "A", 1},
        {"camera at 10", "A", "hi", 10, "BubbleSprite", "A", 0},
        {"camera at 12", "A", "hi", 12, "BubbleSprite", "A", 0},
        {"camera at 12.01", "A", "hi", 12.01f, "BubbleSprite", "A", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        loop.world().screen() = {568, 320};
        mapCamera->transform()->setLocalPosition({0, c.cameraY, -10});
        revisionX = 7;
        auto* script = start({{c.name, c.text, "13010001", "ding"}, {"B", "two"}});
        EXPECT_EQ(script->beforeBubbles, 1);
        EXPECT_TRUE(log::capturedContains("Audio/EffectSound/ding"));
        if (!c.bubble) {
            EXPECT_FLOAT_EQ(alpha("UI Root/Bubble/BubbleSprite"), 0);
            EXPECT_FLOAT_EQ(alpha("UI Root/Bubble/BubbleSpriteL"), 0);
            run(0.99);
            EXPECT_EQ(rowsStarted(1), 0u);
            run(0.02);
            EXPECT_EQ(rowsStarted(1), 1u);
            EXPECT_EQ(script->_nCurTalkIdx, 1);
            continue;
        }
        const std::string other = std::string(c.bubble) == "BubbleSprite" ? "BubbleSpriteL" : "BubbleSprite";
        EXPECT_EQ(label(c.bubble, "NameLabel")->text(), c.shownName);
        EXPECT_EQ(label(other.c_str(), "NameLabel")->text(), "");
        EXPECT_EQ(script->_strTalk.find("#$"), std::string::npos);
        const Vec3 s = mapCamera->worldToScreenPoint(speaker->transform()->position());
        const Vec3 p = at(std::string("UI Root/Bubble/") + c.bubble)->transform()->localPosition();
        const float dx = c.yCorrection != 0 ? 7.0f : 0.0f;
        EXPECT_NEAR(p.x, s.x * 1136 / 568 + dx, 1e-3);
        EXPECT_NEAR(p.y, s.y * 640 / 320 + 170 + 30 * c.yCorrection, 1e-3);
        EXPECT_NEAR(p.z, s.z, 1e-3);
        run(0.15);
        EXPECT_NEAR(alpha((std::string("UI Root/Bubble/") + c.bubble).c_str()), 0.5f, 0.05f);
        run(0.16);
        EXPECT_FLOAT_EQ(alpha((std::string("UI Root/Bubble/") + c.bubble).c_str()), 1);
        EXPECT_EQ(script->_eState, E_STORY_STATE::QS_EFFECT);
        run(0.1);
        EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALKING);
    }
}

// The typewriter types one character a tick, scrolls the first line away once the label is full,
// never scrolls on the half of a backslash-n and ends in QS_TALK.
TEST_F(Cutscene, TypewriterScrollsWhenTheLabelIsFull) {
    auto* script = start({{"A", "aaaa bbbb cccc dddd\\neeee"}});
    ui::Label* talk = label("BubbleSpriteL");  // 25 characters
    run(0.41);  // the fade-in's wait ends in the frame after 0.4 s
    ASSERT_EQ(script->_eState, E_STORY_STATE::QS_TALKING);
    EXPECT_EQ(talk->text(), "a");
    run(0.02);
    EXPECT_EQ(talk->text(), "aa");
    run(0.02 * 18);
    EXPECT_EQ(talk->text(), "aaaa bbbb cccc dddd");  // 20 typed: the backslash waits for its "n"
    EXPECT_EQ(talk->processedText(), "aaaa bbbb\ncccc dddd");
    run(0.02);
    EXPECT_EQ(talk->text(), "cccc dddd\\n");  // the break filled nothing: the first line went
    run(0.02 * 4);
    EXPECT_EQ(talk->processedText(), "cccc dddd\neeee");
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALKING);
    run(0.02);
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALK);
    EXPECT_EQ(talk->processedText(), "cccc dddd\neeee");
}

// However often the label fills, the line typed last is the one on show: each scroll drops the
// first shown line with the break that ended it (a space, a backslash-n, or none inside a word).
TEST_F(Cutscene, TypedLinesScrollUntilTheLastShows) {
    struct Case {
        std::string text;
        std::string last;  // the processed text once typed
    };
    const std::vector<Case> cases = {
        {"aaaa bbbb cccc dddd eeee ffff gggg", "eeee ffff\ngggg"},
        {"abcdefghijklmnopqrstuvwxyz", "klmnopqrst\nuvwxyz"},
        {"aaaa bbbb\\ncccc\\ndddd eeee ffff", "dddd eeee\nffff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fresh();
        auto* script = start({{"A", c.text}});
        run(0.41 + 0.02 * static_cast<double>(c.text.size()) + 0.05);
        EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALK);
        EXPECT_EQ(label("BubbleSpriteL")->processedText(), c.last);
    }
}

// Two typing routines (two bubble steps of one row) fold into one at their next tick, which shows
// one more character.
TEST_F(Cutscene, OneTypewriterAtATime) {
    auto* script = start({{"A", std::string(18, 'x')}});
    ui::Label* talk = label("BubbleSprite");
    run(0.41 + 0.02 * 5);
    EXPECT_EQ(talk->text().size(), 6u);
    script->startRoutine("ViewTalk");
    EXPECT_EQ(script->runningRoutines("ViewTalk"), 2u);
    for (size_t n = 7; n <= 12; ++n) {
        run(0.02);
        EXPECT_EQ(talk->text().size(), n);
        EXPECT_EQ(script->runningRoutines("ViewTalk"), 1u);
    }
}

// Taps: while typing the whole line shows (first lines dropped until the rest fits); on a whole
// line the bubble fades out over 0.3 s and the next row starts 0.4 s after the tap; during a fade
// nothing happens.
TEST_F(Cutscene, Taps) {
    auto* script = start({{"A", "aaaa bbbb cccc dddd eeee ffff"}, {"B", "hi"}});
    ui::Label* talk = label("BubbleSpriteL");
    script->OnTouch();  // the bubble is still fading in
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_EFFECT);
    run(0.45);
    ASSERT_EQ(script->_eState, E_STORY_STATE::QS_TALKING);
    script->OnTouch();
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALK);
    EXPECT_EQ(talk->text(), "cccc dddd eeee ffff");
    EXPECT_EQ(talk->processedText(), "cccc dddd\neeee ffff");
    run(0.1);
    EXPECT_EQ(talk->text(), "cccc dddd eeee ffff");  // the typing has stopped

    script->OnTouch();
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_EFFECT);
    script->OnTouch();  // ignored during the fade
    run(0.15);
    EXPECT_NEAR(alpha("UI Root/Bubble/BubbleSpriteL"), 0.5f, 0.05f);
    run(0.16);
    EXPECT_FLOAT_EQ(alpha("UI Root/Bubble/BubbleSpriteL"), 0);
    EXPECT_EQ(rowsStarted(1), 0u);
    run(0.1);
    EXPECT_EQ(rowsStarted(1), 1u);
    EXPECT_EQ(script->_nCurTalkIdx, 1);
    EXPECT_EQ(script->behaviourRows, (std::vector<int>{0, 1}));
}

// A tap on a line that overflows a one-line label without any line break to drop ends at once.
TEST_F(Cutscene, TalkCheckEndsWhenNoLineCanBeDropped) {
    auto* script = start({{"A", std::string(30, 'q')}});
    ui::Label* talk = label("BubbleSpriteL");
    talk->setDimensions(10, 1);
    run(0.45);
    script->OnTouch();
    EXPECT_EQ(talk->text(), std::string(30, 'q'));
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALK);
}

// The end, one case per flag and way out: when the filter starts closing, when Skip hides and
// when the scene hands over.
TEST_F(Cutscene, End) {
    struct Case {
        const char* what;
        bool endBehaviour;
        bool skip;
        double fadeStartsAfterLastTap;  // < 0: before the last bubble; NAN: no fade
        double leavesAfterLastTap;
    };
    const std::vector<Case> cases = {
        {"hook fades on the last row", false, false, -1, 0.4},
        {"fade after the last row", true, false, 0.4, 0.4 + 2.6},
        {"skip leaves at once", false, true, NAN, 0},
        {"skip fades from the current alpha", true, true, 0, 2.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        auto* script = start({{"A", "one"}, {"B", "two"}}, c.endBehaviour);
        if (c.skip) {
            run(2.25);  // the start fade is half-way
            const float before = alpha("UI Root/Filter");
            ASSERT_NEAR(before, 0.5f, 0.02f);
            script->OnSkip();
            EXPECT_EQ(at("UI Root/Skip")->activeSelf(), std::isnan(c.fadeStartsAfterLastTap));
            EXPECT_EQ(handOvers, c.leavesAfterLastTap == 0 ? 1 : 0);
            if (c.endBehaviour) {
                run(0.05);
                EXPECT_GT(alpha("UI Root/Filter"), before);  // from where it was, not from clear
                EXPECT_LT(alpha("UI Root/Filter"), before + 0.05f);
                run(2.5);
                EXPECT_EQ(handOvers, 0);
                run(0.06);
                EXPECT_EQ(handOvers, 1);
            }
            EXPECT_FALSE(at("UI Root/Camera")->activeSelf());
            continue;
        }
        run(4.6);  // the start fade is over
        ASSERT_EQ(script->_eState, E_STORY_STATE::QS_TALK);
        script->OnTouch();
        run(0.4);
        EXPECT_EQ(script->_nCurTalkIdx, 1);
        EXPECT_EQ(at("UI Root/Skip")->activeSelf(), c.fadeStartsAfterLastTap >= 0);
        run(0.5);
        if (c.fadeStartsAfterLastTap < 0) {
            EXPECT_GT(alpha("UI Root/Filter"), 0.1f);  // closing since the last row began
        } else {
            EXPECT_FLOAT_EQ(alpha("UI Root/Filter"), 0);
        }
        run(0.1);
        ASSERT_EQ(script->_eState, E_STORY_STATE::QS_TALK);
        script->OnTouch();
        run(c.leavesAfterLastTap - 0.01);
        EXPECT_EQ(handOvers, 0);
        run(0.02);
        EXPECT_EQ(handOvers, 1);
        EXPECT_FALSE(at("UI Root/Camera")->activeSelf());
        EXPECT_FALSE(at("UI Root/Skip")->activeSelf());
        if (c.endBehaviour) {
            EXPECT_FLOAT_EQ(alpha("UI Root/Filter"), 1);
        }
        script->EndMove();  // after the last row: nothing
        run(0.5);
        EXPECT_EQ(script->beforeBubbles, 2);
    }
}

// Skip stops this component's routines only: a fade and another component's routine go on.
TEST_F(Cutscene, SkipLeavesOtherRoutinesAndTweensAlone) {
    auto* script = start({{"A", "one"}, {"B", "two"}}, true);
    auto* ticker = root->addComponent<Ticker>();
    ticker->startRoutine(ticker->tick());
    GameObject* bubble = at("UI Root/Bubble/BubbleSprite");
    run(0.1);
    script->OnSkip();
    const int ticks = ticker->ticks;
    run(0.1);
    EXPECT_GT(ticker->ticks, ticks);
    EXPECT_NE(ui::TweenAlpha::running(bubble), nullptr);  // the bubble's fade-in goes on
    run(0.2);
    EXPECT_FLOAT_EQ(alpha("UI Root/Bubble/BubbleSprite"), 1);
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_EFFECT);  // Skip leaves the bubble state
    run(0.5);
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_EFFECT);  // and the typing never began
}

// An arrival report reopens the current row's bubble once a row step has run, or when the row
// waits for it; it clears the wait.
TEST_F(Cutscene, ArrivalReportOpensTheRowsBubble) {
    auto* script = start({{"A", "one"}, {"B", "two"}});
    run(0.5);
    EXPECT_EQ(script->beforeBubbles, 1);
    script->_bMoveEndTalk = true;
    script->EndMove();
    EXPECT_EQ(script->beforeBubbles, 2);
    EXPECT_FALSE(script->_bMoveEndTalk);
    run(0.4);
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALKING);
    EXPECT_EQ(label("BubbleSprite")->text(), "o");  // typed again from the start
}

// Scripts that replace the bubble routines get them wherever the base starts them by name.
TEST_F(Cutscene, OverriddenBubbleRoutinesRunWhenStartedByName) {
    auto* script = start<OverridingScene>({{"A", "one"}, {"B", "two"}});
    EXPECT_EQ(script->fadeIns, 1);  // row 0's step
    script->EndMove();
    EXPECT_EQ(script->fadeIns, 2);
    script->OnTouch();
    EXPECT_EQ(script->fadeOuts, 1);
    EXPECT_EQ(script->beforeBubbles, 0);  // the base's bubble step never ran
}

// A scene without its sheet, or a sheet without the name column, logs a content error and hands
// over at once, so the opener goes on.
TEST_F(Cutscene, MissingSheetOrNameColumnHandsOverAtOnce) {
    for (bool sheetExists : {false, true}) {
        SCOPED_TRACE(sheetExists ? "no name column" : "no sheet");
        store->xmlData.clear();
        if (sheetExists) store->xmlData[kSheet]["sdialogue"] = {"a"};
        handOvers = 0;
        log::clearCaptured();
        auto* script = root->addComponent<TestScene>();
        script->InitBase();
        script->StartDirection();
        EXPECT_EQ(handOvers, 1);
        EXPECT_TRUE(log::capturedContains("content error: cut-scene D_TEST01 finds no rows in sheet \"TEST01\""));
        EXPECT_FALSE(script->_corCameraAni);
        run(0.1);
        EXPECT_EQ(handOvers, 1);
        loop.world().destroyImmediate(script);
        at("UI Root/Camera")->setActive(true);
    }
}

// A row whose speaker has no object logs the scene, row and path; the bubble stays where it was
// and the line still types. A missing bubble is logged and the row still plays.
TEST_F(Cutscene, MissingSpeakerOrBubble) {
    auto* script = start({{"A", "one"}, {"B", "two", "-1"}, {"C", std::string(30, 'c')}});
    GameObject* bubble = at("UI Root/Bubble/BubbleSprite");
    run(0.45);
    const Vec3 placed = bubble->transform()->localPosition();
    script->OnTouch();
    script->OnTouch();
    script->speakerPath = "Character/-1";
    run(0.41);
    EXPECT_TRUE(log::capturedContains("cut-scene D_TEST01 row 1: no speaker at \"Character/-1\""));
    EXPECT_EQ(bubble->transform()->localPosition(), placed);
    run(0.5);
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALK);

    loop.world().destroyImmediate(at("UI Root/Bubble/BubbleSpriteL"));
    script->speakerPath = "Character/Speaker";
    script->OnTouch();
    run(0.41);
    EXPECT_TRUE(log::capturedContains("no bubble \"UI Root/Bubble/BubbleSpriteL\""));
    run(0.45 + 0.02 * 31);
    EXPECT_EQ(script->_eState, E_STORY_STATE::QS_TALK);
}

// Sheet hero ids become the player's heroes by class digit (roster entry d), or the fixed
// substitutes when the roster is short, in standing mode, or for class digit 0.
TEST_F(Cutscene, ChangeCharIdx) {
    UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "g", "dummy");
    store->xmlData["armor"] = {{"iitemdataindex", {"99031001"}}, {"iimageindex", {"2007"}}};
    auto roster = [](int heroes) {
        auto& info = *UserData::userInfo;
        info.charList.clear();
        info.hasItem.clear();
        for (int i = 1; i <= heroes; ++i) {
            shell::Char c;
            c.charIndex = i;
            if (i > 1) {
                const std::string key = "item:" + std::to_string(info.hasItem.size());
                info.hasItem.push_back(std::make_shared<shell::Item>(99031001, key, 0.0f, 1));
                c.ItemEquip_Key()[1] = key;
            }
            info.charList.push_back(c);
        }
    };
    struct Case {
        std::string id;
        int heroes;
        bool standing;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"-1", 3, false, "-1"},
        {"15011040", 3, false, "15011040"},
        {"14030001", 3, false, "14030001"},
        {"abc", 3, false, "abc"},
        {"13030001", 2, false, "13031004"},
        {"13030001", 3, false, "13032007"},
        {"13010001", 1, false, "00000000"},  // a hero without armour has model number 0
        {"13030001", 3, true, "13031004"},
        {"13000001", 3, false, "13000001"},  // class digit 0: no roster entry, not in the table
        {"13090001", 3, false, "13090001"},
        {"13010001", 0, false, "13012001"},
        {"13010004", 0, false, "13012001"},
        {"13020001", 0, false, "13021004"},
        {"13130001", 0, false, "13031004"},
        {"13040001", 0, false, "13041004"},
        {"13050001", 0, false, "13052001"},
        {"13051004", 0, false, "13052001"},
        {"13060001", 0, false, "13062003"},
        {"13061004", 0, false, "13062003"},
        {"13070001", 0, false, "13072002"},
        {"13080001", 0, false, "13082001"},
        {"13011004", 0, false, "13011004"},
    };
    auto* script = root->addComponent<TestScene>();
    for (const Case& c : cases) {
        roster(c.heroes);
        script->_bStanding = c.standing;
        EXPECT_EQ(script->ChangeCharIdx(c.id), c.shown) << c.id << " with " << c.heroes << " heroes";
    }
}

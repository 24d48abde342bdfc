// The opening story "Tutorial_001" on the demo's own scene (its camera clips, four hero markers,
// move markers and walkable ground, read from the content pack) with dialogue sheets of the tests'
// own: the heroes' set-up, the speaker map and class weapons, the per-row step and its own rows,
// the bubble, and the three ways the scene ends into the tutorial manager.
#include "support/ActorClips.h"
#include "support/CutsceneHero.h"
#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/RN_Mgr.h"
#include "cutscenes/scenes/Tutorial_001.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "shell/AutoXmlParser.h"
#include "shell/HandOver.h"
#include "shell/LanguageMgr.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using cutscenes::Dir_Mgr;
using cutscenes::Dir_NavMove;
using cutscenes::E_STORY_STATE;
using cutscenes::RN_Mgr;
using cutscenes::Tutorial_001;

namespace {

int g_endTutorials = 0;
std::string nextNone() { return "end"; }
void countEnd() { ++g_endTutorials; }

struct Row {
    std::string character = "13010001";
    std::string camera = "-1";
    std::string direction = "-1";
    std::string action = "-1";
    std::string move = "-1";
    std::string text = "line";
    std::string name = "name";
};

struct OpeningStory : ::testing::Test {
    TestLoop loop{TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    shell::AutoXmlParser* store = nullptr;
    GameObject* gauge = nullptr;
    GameObject* jsonLoading = nullptr;

    void SetUp() override {
        GameObject* keep = loop.create("GameScene");
        loop.world().dontDestroyOnLoad(keep);
        GameObject* ui = loop.create("UI Root", keep->transform());
        jsonLoading = loop.create("JsonLoadingUI", ui->transform());
        gauge = loop.create("DirectionLoading", loop.create("RN_UI", ui->transform())->transform());
        store = keep->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        store->isInit = true;
        auto* hub = keep->addComponent<models::bremto::QDManager>();
        hub->aniDic = {{"Idle01", "01"}, {"Move01", "02"}, {"Walk01", "03"}, {"Idle03", "08"}, {"Dir02", "23"}};
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::UserData::userInfo->player_name = "Aria";
        RN_Mgr::_Instance().setSceneName("");
        shell::HandOver::installTutorials(nextNone, countEnd);
        g_endTutorials = 0;
        log::clearCaptured();
    }
    void TearDown() override {
        shell::HandOver::installTutorials(nullptr, nullptr);
        shell::UserData::userInfo.reset();
        shell::AutoXmlParser::Instance.reset();
        RN_Mgr::_Instance().setSceneName("");
    }
    void sheet(const std::vector<Row>& rows) {
        const auto& lang = shell::LanguageMgr::_Instance();
        shell::Sheet s;
        for (const Row& r : rows) {
            s[lang.getSheetLanguageString("sname")].push_back(r.name);
            s[lang.getSheetLanguageString("sdialogue")].push_back(r.text);
            for (auto [column, value] : {std::pair{"icharacter", r.character}, {"icamera", r.camera},
                                         {"idirection", r.direction}, {"iaction", r.action}, {"imove", r.move}})
                s[column].push_back(value);
            s["isound"].push_back("missing-sound");
            s["ibgm"].push_back("-1");
        }
        store->xmlData["88020002"] = s;
    }
    Tutorial_001* open(const std::vector<Row>& rows) {
        sheet(rows);
        EXPECT_TRUE(loop.world().loadSceneNow("Tutorial_001"));
        loop.step();
        return root() ? root()->getComponent<Tutorial_001>() : nullptr;
    }
    GameObject* root() { return GameObject::find("Tutorial_001"); }
    GameObject* at(const std::string& p) {
        auto* t = root()->transform()->find(p);
        return t ? t->gameObject() : nullptr;
    }
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.01)); i < n; ++i) loop.stepSeconds(0.01);
    }
    // Steps until the current row types; the time it took, none within `limit`.
    std::optional<double> untilTyping(Tutorial_001* s, double limit) {
        const double from = loop.clock().time();
        while (loop.clock().time() - from < limit) {
            if (s->_eState == E_STORY_STATE::QS_TALKING) return loop.clock().time() - from;
            loop.stepSeconds(0.01);
        }
        return std::nullopt;
    }
    float filterAlpha() { return at("UI Root/Filter")->getComponent<ui::Widget>()->alpha(); }
    static std::string heroPlaying(GameObject* hero) { return tests::cutscenes::heroPlaying(hero); }
};

}  // namespace

// Four heroes from the raw marker ids, in marker order, with their class weapons, a reporting mover,
// calm; the loaders of the root scene hidden; the filter left as the scene holds it.
TEST_F(OpeningStory, SetUpPlacesTheFourHeroesFromTheirMarkers) {
    Tutorial_001* s = open({{}, {}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(RN_Mgr::_Instance().SceneName(), "Tutorial_001");
    EXPECT_FALSE(gauge->activeSelf());
    EXPECT_FALSE(jsonLoading->activeSelf());
    const char* ids[] = {"13011004", "13021004", "13031004", "13041004"};
    const char* weapons[] = {"12011001", "12081001", "12071001", "12051001"};
    ASSERT_EQ(s->_lstCharTra.size(), 4u);
    Transform* markers = at("Pos/MyPos")->transform();
    for (size_t i = 0; i < 4; ++i)
        tests::expectPlacedHero(s->_lstCharTra[i].get(), {ids[i], at("Character")->transform(),
                                                          markers->child(static_cast<int>(i))->localPosition(), weapons[i], true});
    run(1);
    EXPECT_FLOAT_EQ(filterAlpha(), 0) << "no start fade";
}

TEST_F(OpeningStory, SpeakerMapAndClassWeapons) {
    const std::pair<const char*, const char*> speakers[] = {
        {"13010001", "13011004"}, {"03010001", "13011004"}, {"13020001", "13021004"}, {"03020001", "13021004"},
        {"13030001", "13031004"}, {"03030001", "13031004"}, {"13040001", "13041004"}, {"03040001", "13041004"},
        {"13060001", "13062001"}, {"03060001", "13062001"}, {"13080001", "13082006"}, {"03080001", "03080001"},
        {"13050001", "13050001"}, {"15011001", "15011001"}, {"-1", "-1"},           {"", ""}};
    Tutorial_001 script;
    for (auto [from, to] : speakers) EXPECT_EQ(script.ChangeCharIdx(from), to) << from;
    const char* weapons[] = {"", "12011001", "12081001", "12071001", "12051001", "", "12081003", "", "12071001", ""};
    for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(Tutorial_001::classWeapon(digit), weapons[digit]) << digit;
}

// When a row's bubble starts typing, counted from the row's start (for row 1 from the tap that
// ends row 0, whose fade-out takes 0.4 s): row 0's clip length (Camera01, 2.5 s) is waited; a "-1"
// camera opens at once; a later clip plays and is waited; a walking speaker on a row that is not
// the last stops the step, so the bubble waits for the speaker's arrival, not for the clip.
TEST_F(OpeningStory, RowStepTiming) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int row;
        double earliest, latest;
    };
    const Case cases[] = {
        {"row 0's clip length", {{.camera = "Camera01"}, {}}, 0, 2.5 + 0.4 - 0.05, 2.5 + 0.45},
        {"no clip", {{}, {}}, 0, 0.4 - 0.05, 0.45},
        {"a later clip", {{}, {.camera = "Camera02"}, {}}, 1, 0.4 + 1.5 + 0.4 - 0.02, 0.4 + 1.5 + 0.45},
        {"a walk waits for the arrival", {{.camera = "Camera03", .move = "0003"}, {}}, 0, 1.0 + 0.5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tutorial_001* s = open(c.rows);
        ASSERT_NE(s, nullptr);
        if (c.row == 1) {
            ASSERT_TRUE(untilTyping(s, 10).has_value());
            s->OnTouch();  // the whole line
            s->OnTouch();  // fade out, next row
            run(0.5);
            EXPECT_TRUE(at("D_Camera_move")->getComponent<Animation>()->isPlaying("Camera02"));
        }
        std::optional<double> t = untilTyping(s, 10);
        if (t && c.row == 1) *t += 0.5;
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(s->_nCurTalkIdx, c.row);
        EXPECT_GE(*t, c.earliest);
        EXPECT_LE(*t, c.latest);
        if (c.rows[0].move == "0003") {
            Vec3 hero = s->_lstCharTra[0]->localPosition(), point = at("Pos/MovPos/0003")->transform()->localPosition();
            EXPECT_LT(std::hypot(hero.x - point.x, hero.z - point.z), 0.5f) << "typing once the speaker arrived";
        }
    }
}

// The rows with actions of their own and the enemy group's move, each on a long sheet at that row.
TEST_F(OpeningStory, OwnRowsAndTheEnemyMove) {
    std::vector<Row> rows(21);
    rows[4].character = "13020001";
    rows[9].move = "0004";
    Tutorial_001* s = open(rows);
    ASSERT_NE(s, nullptr);
    Dir_Mgr& mgr = Dir_Mgr::_Instance();
    GameObject* fourth = s->_lstCharTra[3]->gameObject();

    s->_nCurTalkIdx = 4;
    s->CharAniMove();
    EXPECT_EQ(mgr.GetCharDicIdleState("13021004"), "Dir02") << "the speaker, battle-ready";
    EXPECT_EQ(mgr.GetCharDicIdleState("13041004"), "Idle03");
    EXPECT_EQ(heroPlaying(fourth), "23") << "the fourth hero plays the speaker's idle";

    s->_nCurTalkIdx = 9;
    s->CharAniMove();
    EXPECT_EQ(at("Pos/EnumyPos")->transform()->localPosition(), at("Pos/MovPos/0004")->transform()->localPosition());
    EXPECT_NEAR(s->_lstCharTra[0]->localPosition().x, at("Pos/MyPos/13011004")->transform()->localPosition().x, 1e-4)
        << "a \"0004\" move walks nobody";

    const float yaw = fourth->transform()->localEulerAngles().y;
    s->_nCurTalkIdx = 18;
    s->CharAniMove();
    EXPECT_NEAR(std::fmod(fourth->transform()->localEulerAngles().y - yaw + 360.f, 360.f), 180, 0.01);
    run(4);
    const Vec3 to = at("Pos/MovPos/0003")->transform()->position(), was = fourth->transform()->position();
    EXPECT_LT(std::hypot(to.x - was.x, to.z - was.z), 0.5f) << "the fourth hero ran to \"0003\"";

    s->_nCurTalkIdx = 19;
    s->CharAniMove();
    for (const char* id : {"03010001", "03020001", "03030001", "03040001"})
        EXPECT_EQ(mgr.GetCharDicIdleState(id), "Dir02") << id;
}

// The bubble: "isound" is not read, "#$" inside a text stays, a name of exactly "#$" is the nickname,
// and it stands 170 over the speaker's projected point with no camera-height offsets.
TEST_F(OpeningStory, BubbleOverTheMappedSpeaker) {
    Tutorial_001* s = open({{.character = "03020001", .text = "#$ is here", .name = "#$"}, {}});
    ASSERT_NE(s, nullptr);
    s->_fRevisionBubbleX = 45;
    s->_fRevisionBubbleY = -70;
    ASSERT_TRUE(untilTyping(s, 2).has_value());
    s->OnTouch();
    EXPECT_EQ(s->_strTalk, "#$ is here");
    GameObject* bubble = at("UI Root/Bubble/BubbleSprite");
    EXPECT_EQ(s->_objBubble.get(), bubble);
    EXPECT_EQ(at("UI Root/Bubble/BubbleSprite/NameLabel")->getComponent<ui::Label>()->text(), "Aria");
    EXPECT_EQ(at("UI Root/Bubble/BubbleSprite/TalkLabel")->getComponent<ui::Label>()->text(), "#$ is here");
    const Vec3 p = s->_cameraDir->worldToScreenPoint(at("Character/13021004")->transform()->position());
    const Screen& screen = loop.world().screen();
    const Vec3 local = bubble->transform()->localPosition();
    EXPECT_NEAR(local.x, p.x * 1136 / static_cast<float>(screen.width), 0.01);
    EXPECT_NEAR(local.y, p.y * 640 / static_cast<float>(screen.height) + 170, 0.01);
    EXPECT_FALSE(log::capturedContains("missing-sound"));
}

// A speaker id that names no hero: logged with the scene, row and id; no turn, no move; the row's
// bubble types where the last one stood.
TEST_F(OpeningStory, AnUnknownSpeakerTurnsAndMovesNothing) {
    Tutorial_001* s = open({{}, {.character = "13070001", .camera = "Camera03", .direction = "90", .move = "0003"}, {}});
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(untilTyping(s, 2).has_value());
    const Vec3 where = at("UI Root/Bubble/BubbleSprite")->transform()->localPosition();
    std::vector<Vec3> places, angles;
    for (const auto& hero : s->_lstCharTra) {
        places.push_back(hero->localPosition());
        angles.push_back(hero->localEulerAngles());
    }
    s->OnTouch();
    s->OnTouch();
    const std::optional<double> t = untilTyping(s, 5);
    ASSERT_TRUE(t.has_value()) << "the row goes on after its clip";
    EXPECT_EQ(s->_nCurTalkIdx, 1);
    EXPECT_TRUE(log::capturedContains("Tutorial_001 row 1: the speaker id \"13070001\" names no hero"));
    EXPECT_EQ(at("UI Root/Bubble/BubbleSprite")->transform()->localPosition(), where);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s->_lstCharTra[i]->localPosition(), places[i]) << i;
        EXPECT_EQ(s->_lstCharTra[i]->localEulerAngles(), angles[i]) << i;
    }
}

// The three ends: when Skip hides, when the filter is opaque and when the tutorial step ends,
// counted from the moment the end begins (the last row's start, the last tap, the Skip).
TEST_F(OpeningStory, Ends) {
    enum class How { LastClip, LastBubble, SkipWhileTyping };
    struct Case {
        const char* what;
        How how;
        double skipHidden;  // Skip hidden after this
        double ended;       // the step ends after this
        int rowAtEnd;       // the last row stays current when its step ends the scene
    };
    const Case cases[] = {
        {"last row with a clip", How::LastClip, 2, 5, 1},
        {"last row without a clip", How::LastBubble, 0.4 + 2, 0.4 + 5, 2},
        {"Skip while typing", How::SkipWhileTyping, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_endTutorials = 0;
        std::vector<Row> rows{{}, {.camera = c.how == How::LastClip ? "Camera03" : "-1", .text = "the last line"}};
        Tutorial_001* s = open(rows);
        ASSERT_NE(s, nullptr);
        std::vector<Vec3> starts;
        for (const auto& hero : s->_lstCharTra) starts.push_back(hero->localPosition());
        ASSERT_TRUE(untilTyping(s, 2).has_value());
        if (c.how == How::SkipWhileTyping) {
            s->OnSkip();
        } else {
            s->OnTouch();
            s->OnTouch();
            if (c.how == How::LastClip) {
                run(0.4);
                ASSERT_EQ(s->_nCurTalkIdx, 1);
            } else {
                ASSERT_TRUE(untilTyping(s, 2).has_value());
                EXPECT_EQ(s->_nCurTalkIdx, 1);
                s->OnTouch();
                s->OnTouch();
            }
        }
        GameObject* skip = at("UI Root/Skip");
        run(c.skipHidden - 0.05);
        EXPECT_EQ(skip->activeSelf(), c.skipHidden > 0.1);
        run(0.1);
        EXPECT_FALSE(skip->activeSelf());
        EXPECT_EQ(g_endTutorials, 0);
        run(c.ended - c.skipHidden - 0.15);
        EXPECT_EQ(g_endTutorials, 0) << "not before its time";
        EXPECT_GT(filterAlpha(), 0.9f);
        run(0.2);
        EXPECT_EQ(g_endTutorials, 1);
        EXPECT_FLOAT_EQ(filterAlpha(), 1);
        EXPECT_EQ(s->_nCurTalkIdx, c.rowAtEnd);
        if (c.how == How::LastClip) {
            EXPECT_NE(s->_objBubble.get(), nullptr);
            for (int i : {0, 2}) EXPECT_LT(s->_lstCharTra[i]->localPosition().x, starts[i].x - 5) << "ran off " << i;
            EXPECT_NEAR(s->_lstCharTra[1]->localPosition().x, starts[1].x, 1e-4);
        } else {
            for (int i : {0, 2}) EXPECT_NEAR(s->_lstCharTra[i]->localPosition().x, starts[i].x, 1e-4) << i;
        }
    }
}

// The 3D cut-scene base and the first 3D scene on the demo's own scene "D_88020004" (its camera
// clips, markers, walkable ground and models, copied into the test's content), against dialogue
// sheets of the tests' own: the actors' placement, the per-row step (camera clip, turn, walk, run,
// battle stance, the bubble's timing, the last row) and the scene's own rows and hand-over.
#include "ActorClips.h"
#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/Direction_3DBase.h"
#include "cutscenes/RN_Mgr.h"
#include "cutscenes/scenes/D_88020004.h"
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "models/MorvaneCharacters.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using cutscenes::Dir_Mgr;
using cutscenes::Dir_NavMove;
using cutscenes::Direction_3DBase;
using cutscenes::RN_Mgr;

namespace {

// A plain 3D script: the usual start, every bubble start and end question written down, and a
// bubble that needs one tap.
class Plain3D : public Direction_3DBase {
public:
    static void describe(TypeInfo<Plain3D>& t) { t.base<Direction_3DBase>(); }
    static inline std::vector<int> counts{49, 46};
    std::vector<std::pair<int, double>> bubbles;  // row, time
    int endAsks = 0;
    std::vector<int> behaviourRows;
    double startedAt = 0;

    void start() override {
        startedAt = world().clock().time();
        Init();
        if (_nTalkTotalCnt <= 0) return;
        AddCharacter(counts);
        CharDefaultStand();
        _dicMonIdx = {{"001", "15011040"}, {"002", ""}, {"003", "15011040"}};
        AddNpc("Idle01");
        StartDirection();
    }
    Routine BubbleFadeIn() override {
        bubbles.emplace_back(_nCurTalkIdx, world().clock().time());
        _eState = cutscenes::E_STORY_STATE::QS_TALK;
        co_return;
    }
    bool DirEndBehaviour() override {
        ++endAsks;
        return Direction_3DBase::DirEndBehaviour();
    }
    void CharBehaviour() override { behaviourRows.push_back(_nCurTalkIdx); }
};

}  // namespace

ENGINE_COMPONENT(Plain3D)

namespace {

struct Row {
    std::string character = "13010001";
    std::string camera = "-1";
    std::string direction = "-1";
    std::string action = "-1";
    std::string move = "-1";
};

// The demo files the scene needs, copied from the content pack.
constexpr const char* kFiles[] = {
    "scenes/D_88020004.json",
    "Resources/QD/Anim/D_88020004.json",
    "Resources/QD/Anim/15011040.json",
    "Resources/QD/Anim/1301100401.json",
    "Resources/QD/Prefab/Player/13012001.prefab",
    "Resources/QD/Prefab/Player/1301200102.prefab",
    "Resources/QD/Prefab/Player/15011040.prefab",
    "Resources/QD/Prefab/Violet/13021004.prefab",
    "Resources/QD/Prefab/Violet/1302100408.prefab",
    "Resources/QD/Prefab/Violet/12021001.prefab",
    "Resources/QD/Prefab/Chloe/12081001.prefab",
    "Resources/QD/Materials/Shadow.mat",
};

struct Scene3D : ::testing::Test {
    TestLoop loop;
    shell::AutoXmlParser* store = nullptr;
    int handOvers = 0;

    void SetUp() override {
        for (const char* f : kFiles)
            loop.writeContent(f, files::read(std::string(MORVANE_SOURCE_DIR "/content/") + f).value_or(""));
        GameObject* keep = loop.create("Kept");
        loop.world().dontDestroyOnLoad(keep);
        store = keep->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        store->isInit = true;
        auto* hub = keep->addComponent<models::bremto::QDManager>();
        hub->aniDic = {{"Idle01", "01"}, {"Move01", "02"}, {"Walk01", "03"}, {"Idle03", "08"},
                       {"DirA02", "16"}, {"DirA03", "17"}, {"Dir02", "23"},  {"DirA01", "24"}};
        shell::UserData::userInfo = shell::UserInfo::Create();
        RN_Mgr::_Instance().OpenDirScene("D_NONE", [this] { ++handOvers; });  // keeps the callback
        RN_Mgr::_Instance().setSceneName("D_88020004");
        log::clearCaptured();
    }
    void TearDown() override {
        shell::UserData::userInfo.reset();
        shell::AutoXmlParser::Instance.reset();
        RN_Mgr::_Instance().setSceneName("");
        Plain3D::counts = {49, 46};
    }
    void sheet(const std::vector<Row>& rows) {
        const auto& lang = shell::LanguageMgr::_Instance();
        shell::Sheet s;
        for (const Row& r : rows) {
            s[lang.getSheetLanguageString("sname")].push_back("name");
            s[lang.getSheetLanguageString("sdialogue")].push_back("line");
            for (auto [column, value] : {std::pair{"icharacter", r.character}, {"icamera", r.camera},
                                         {"idirection", r.direction}, {"iaction", r.action}, {"imove", r.move}})
                s[column].push_back(value);
            s["isound"].push_back("-1");
            s["ibgm"].push_back("-1");
        }
        store->xmlData["88020004"] = s;
    }
    // The demo scene with the plain script in place of its own.
    Plain3D* plain(const std::vector<Row>& rows) {
        sheet(rows);
        std::string text = files::read(std::string(MORVANE_SOURCE_DIR "/content/scenes/D_88020004.json")).value_or("");
        const std::string own = "\"type\": \"D_88020004\"";
        text.replace(text.find(own), own.size(), "\"type\": \"Plain3D\"");
        loop.writeContent("scenes/D_88020004.json", text);
        EXPECT_TRUE(loop.world().loadSceneNow("D_88020004"));
        loop.step();
        return root()->getComponent<Plain3D>();
    }
    GameObject* root() { return GameObject::find("D_88020004"); }
    GameObject* at(const std::string& p) {
        auto* t = root()->transform()->find(p);
        return t ? t->gameObject() : nullptr;
    }
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.01)); i < n; ++i) loop.stepSeconds(0.01);
    }
    static std::string playing(GameObject* g) { return tests::cutscenes::playing(g); }
    static std::string heroPlaying(GameObject* hero) { return tests::cutscenes::heroPlaying(hero); }
};

}  // namespace

// Heroes copy their markers' poses under "Character" with the substitutes' models (the roster is
// empty) and the class weapons; they lose the battle parts, report their arrival and stand calm.
// Monsters: the group's model mirrored and reporting, then its markers' models silent, each from
// the monster map or, for "", the marker's own name.
TEST_F(Scene3D, SetUpPlacesHeroesAndMonstersAtTheirMarkers) {
    Plain3D* s = plain({{}, {}});
    ASSERT_NE(s, nullptr);
    auto* camera = at("D_Camera_move")->getComponent<Camera>();
    EXPECT_EQ(s->_cameraDir.get(), camera);
    EXPECT_FLOAT_EQ(camera->depth, 51);
    EXPECT_FALSE(at("D_Camera_move")->getComponent<Animation>()->isPlaying());

    ASSERT_EQ(s->_lstCharTra.size(), 2u);
    const char* ids[] = {"13012001", "13021004"};
    const char* weapons[] = {"12021001", "12081001"};
    const char* markers[] = {"Pos/MyPos/13010001", "Pos/MyPos/13020001"};
    for (size_t i = 0; i < 2; ++i) {
        Transform* hero = s->_lstCharTra[i].get();
        Transform* marker = at(markers[i])->transform();
        EXPECT_EQ(hero->gameObject()->name(), ids[i]);
        EXPECT_EQ(hero->parent(), at("Character")->transform());
        EXPECT_EQ(hero->localPosition(), marker->localPosition()) << i;
        EXPECT_NEAR(hero->localEulerAngles().y, marker->localEulerAngles().y, 0.01) << i;
        EXPECT_EQ(hero->gameObject()->getComponent("CharBattle"), nullptr);
        EXPECT_EQ(hero->gameObject()->getComponent("StateMachineBehaviour"), nullptr);
        auto* mover = hero->gameObject()->getComponent<Dir_NavMove>();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->_strKey, ids[i]);
        EXPECT_TRUE(mover->_bCharacter);
        EXPECT_TRUE(mover->_bEndMove);
        EXPECT_NE(hero->find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
                             "Bip01 R Forearm/Bip01 R Hand/Weapon R Prop/" + std::string(weapons[i]) + "(Clone)"),
                  nullptr)
            << weapons[i];
        EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState(ids[i]), "Idle03");
        EXPECT_EQ(heroPlaying(hero->gameObject()), "08") << "calm idle";
    }
    ASSERT_EQ(s->_lstMonTra.size(), 4u);
    const char* places[] = {"Pos/EnumyPos/15011040", "Pos/EnumyPos/15011040/001", "Pos/EnumyPos/15011040/002",
                            "Pos/EnumyPos/15011040/003"};
    const char* names[] = {"15011040", "15011040", "", "15011040"};
    for (size_t i = 0; i < 4; ++i) {
        Transform* m = s->_lstMonTra[i].get();
        if (names[i][0] == '\0') {  // marker "002" maps to "": its own name, which no template has
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->parent(), at(places[i])->transform()) << i;
        EXPECT_EQ(m->gameObject()->name(), names[i]);
        EXPECT_EQ(m->localScale(), (Vec3{-1, 1, 1}));
        EXPECT_EQ(m->gameObject()->getComponent<Dir_NavMove>()->_bEndMove, i == 0) << i;
        EXPECT_EQ(playing(m->gameObject()), "01") << i;
    }
    EXPECT_TRUE(log::capturedContains("content error: cut-scene D_88020004 has no model template \"002\""));
    EXPECT_EQ(s->BubbleChar(), "Character/13012001");
}

// A clip-count list shorter than the markers: the missing heroes take 46, with a log line.
TEST_F(Scene3D, AShortClipCountListArmsTheRestWith46) {
    Plain3D::counts = {49};
    Plain3D* s = plain({{}});
    ASSERT_EQ(s->_lstCharTra.size(), 2u);
    EXPECT_TRUE(log::capturedContains("no clip count for hero 1; it takes 46"));
    EXPECT_NE(s->_lstCharTra[1]->find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/"
                                      "Bip01 R UpperArm/Bip01 R Forearm/Bip01 R Hand/Weapon R Prop/12081001(Clone)"),
              nullptr);
}

TEST_F(Scene3D, WeaponsByClassDigitAndSpeakerPaths) {
    const std::pair<int, const char*> weapons[] = {{0, ""}, {1, "12021001"}, {2, "12081001"}, {3, "12071001"},
                                                   {4, "12051001"}, {5, "12061001"}, {6, "12081001"}, {7, "12021001"},
                                                   {8, "12071001"}, {9, ""}};
    for (auto [digit, weapon] : weapons) EXPECT_EQ(Direction_3DBase::standardWeapon(digit), weapon) << digit;
    // Standing mode: marker "13050001" is the substitute "13052001", armed with class 5's weapon.
    Plain3D* s = plain({{"13050001"}, {"15011040"}});
    s->_bStanding = true;
    EXPECT_EQ(s->ChangeCharIdx("13050001"), "13052001");
    EXPECT_EQ(Direction_3DBase::standardWeapon(Dir_Mgr::classDigit("13052001")), "12061001");
    EXPECT_EQ(s->BubbleChar(), "Character/13052001");
    s->_nCurTalkIdx = 1;
    EXPECT_EQ(s->BubbleChar(), "Pos/EnumyPos/15011040/15011040");
}

// One row step per case, on a sheet of the case's row and a last row: when the bubble opens, how
// the speaker turns and moves, and whether the end is asked.
TEST_F(Scene3D, RowStep) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<double> bubbleAt;  // seconds after the start, for the first row
        float turn = 0;                // the speaker's yaw change
        const char* walk = nullptr;    // the clip of a walk, null for none
        float speed = 0;
        bool battleReady = false;
        int endAsks = 0;
        const char* error = nullptr;
    };
    const Case cases[] = {
        {"no clip: the bubble at once", {{}, {}}, {0}},
        {"a clip: the bubble after its 2 s", {{"13010001", "Camera01"}, {}}, {2.0}},
        {"no clip and a move: at once, again on the arrival",
         {{"13010001", "-1", "-1", "-1", "0002"}, {}},
         {0, 1.5},
         0,
         "03",
         3},
        {"a run at double speed", {{"13010001", "-1", "-1", "02", "0002"}, {}}, {0, 1.0}, 0, "02", 6},
        {"a turn", {{"13010001", "-1", "90"}, {}}, {0}, 90},
        {"battle stance of a hero", {{"13020001", "-1", "-1", "03"}, {}}, {0}, 0, nullptr, 0, true},
        {"battle stance of a monster does nothing", {{"15011040", "-1", "-1", "03"}, {}}, {0}},
        {"last row: the turn, no move, no end question without a clip",
         {{"13010001", "-1", "45", "02", "0002"}},
         {0},
         45},
        {"last row with a clip: the end question, a frame, then the clip",
         {{"13010001", "Camera04"}},
         {0.5 + 0.02},
         0,
         nullptr,
         0,
         false,
         1},
        {"a clip the camera lacks counts 0 s", {{"13010001", "Nope"}, {}}, {0}, 0, nullptr, 0, false, 0,
         "the direction camera has no clip \"Nope\""},
        {"a turn that is not a number", {{"13010001", "-1", "left"}, {}}, {0}, 0, nullptr, 0, false, 0,
         "\"idirection\" \"left\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log::clearCaptured();
        Plain3D* s = plain(c.rows);
        ASSERT_NE(s, nullptr);
        const double t0 = s->startedAt;
        GameObject* speaker = at(s->BubbleChar());
        ASSERT_NE(speaker, nullptr);
        const bool monsterSpeaks = c.rows[0].character == "15011040";
        // The row has started: its turn is made, a battle stance shows at once.
        const float yaw0 = monsterSpeaks ? 0 : at("Pos/MyPos/13010001")->transform()->localEulerAngles().y;
        const Vec3 pos0 = speaker->transform()->position();
        const std::string hero1Clip = heroPlaying(s->_lstCharTra[1]->gameObject());
        run(3);
        std::vector<double> firstRow;
        for (auto [row, t] : s->bubbles)
            if (row == 0) firstRow.push_back(t - t0);
        ASSERT_EQ(firstRow.size(), c.bubbleAt.size());
        for (size_t i = 0; i < firstRow.size(); ++i) EXPECT_NEAR(firstRow[i], c.bubbleAt[i], 0.55) << i;
        if (!c.bubbleAt.empty()) {
            EXPECT_NEAR(firstRow[0], c.bubbleAt[0], 0.05);
        }
        if (!c.walk) {  // a walk turns the speaker towards its way
            EXPECT_NEAR(std::fmod(speaker->transform()->localEulerAngles().y - yaw0 + 360, 360), c.turn, 0.01);
        }
        auto* agent = speaker->getComponent<NavMeshAgent>();
        if (c.walk) {
            EXPECT_FLOAT_EQ(agent->speed, c.speed);
            EXPECT_NEAR((speaker->transform()->position() - at("Pos/MovPos/0002")->transform()->position()).magnitude(), 0,
                        0.45);
        } else {
            EXPECT_EQ(speaker->transform()->position(), pos0);
        }
        EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState("13021004"), c.battleReady ? "Dir02" : "Idle03");
        EXPECT_EQ(hero1Clip, c.battleReady ? "23" : "08");
        EXPECT_EQ(s->endAsks, c.endAsks);
        if (c.error) {
            EXPECT_TRUE(log::capturedContains(c.error));
        }
        EXPECT_EQ(s->behaviourRows.front(), 0);
    }
}

// The first 3D scene: hero 0 mirrored in "DirA01", hero 1 calm, the monsters frozen and the three
// markers filled from the map; row 6 plays "DirA02" then "DirA03", row 9 walks the group to the
// row's marker and its followers to that marker's children and waits; its own end stops the taps,
// hides the direction camera only and runs the opener's callback.
TEST_F(Scene3D, TheFirstSceneItsRowsAndItsEnd) {
    std::vector<Row> rows(10);
    rows[9] = {"15011040", "Camera04", "-1", "-1", "0002"};
    sheet(rows);
    ASSERT_TRUE(loop.world().loadSceneNow("D_88020004"));
    loop.step();
    auto* s = root()->getComponent<cutscenes::D_88020004>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->_bEndBegaviour);  // the end fades while the last row plays
    ASSERT_EQ(s->_lstCharTra.size(), 2u);
    EXPECT_LT(s->_lstCharTra[0]->localScale().x, 0);
    EXPECT_GT(s->_lstCharTra[1]->localScale().x, 0);
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "24");
    EXPECT_EQ(heroPlaying(s->_lstCharTra[1]->gameObject()), "08");
    ASSERT_EQ(s->_lstMonTra.size(), 4u);
    for (const auto& m : s->_lstMonTra) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->gameObject()->name(), "15011040");
        EXPECT_EQ(playing(m->gameObject()), "");
    }
    EXPECT_FALSE(log::capturedContains("content error"));

    s->_nCurTalkIdx = 6;
    s->CharBehaviour();
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "16");
    run(1.05);
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "17");

    s->_nCurTalkIdx = 9;
    s->_bMoveEndTalk = false;
    s->CharBehaviour();
    EXPECT_TRUE(s->_bMoveEndTalk);
    loop.step(2);
    const char* targets[] = {"Pos/MovPos/0002", "Pos/MovPos/0002/001", "Pos/MovPos/0002/002", "Pos/MovPos/0002/003"};
    for (size_t i = 0; i < 4; ++i) {
        auto* agent = s->_lstMonTra[i]->gameObject()->getComponent<NavMeshAgent>();
        EXPECT_LT((agent->destination() - at(targets[i])->transform()->position()).magnitude(), 0.01f) << targets[i];
    }

    s->EndDirection();
    EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_NONE);
    EXPECT_FALSE(at("D_Camera_move")->activeSelf());
    EXPECT_TRUE(at("UI Root/Camera")->activeSelf());
    EXPECT_EQ(handOvers, 1);
}

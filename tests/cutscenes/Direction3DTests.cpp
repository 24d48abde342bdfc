// The 3D cut-scene base and the first 3D scene on the demo's own scene "D_88020004" (its camera
// clips, markers, walkable ground and models, copied into the test's content), against dialogue
// sheets of the tests' own: the actors' placement, the per-row step (camera clip, turn, walk, run,
// battle stance, the bubble's timing, the last row) and the scene's own rows and hand-over.
#include "support/ActorClips.h"
#include "support/CutsceneHero.h"
#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/Direction_3DBase.h"
#include "cutscenes/RN_Mgr.h"
#include "cutscenes/scenes/D_88020004.h"
#include "cutscenes/scenes/D_88020006.h"
#include "cutscenes/scenes/D_88020016.h"
#include "cutscenes/scenes/D_88020017.h"
#include "cutscenes/scenes/D_88020020.h"
#include "cutscenes/scenes/D_88020021.h"
#include "cutscenes/scenes/D_88020045.h"
#include "cutscenes/scenes/Direction_3DScene.h"
#include "cutscenes/scenes/Scene3D.h"
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "models/MorvaneCharacters.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "support/ObjectPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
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
        tests::expectPlacedHero(hero, {ids[i], at("Character")->transform(), marker->localPosition(), weapons[i], true});
        EXPECT_NEAR(hero->localEulerAngles().y, marker->localEulerAngles().y, 0.01) << i;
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

// ---- the 3D family ----

namespace {

// A family scene whose plan the test names: the scenes whose scripts add sequences of their own
// start from the same plans.
class AnyPlan3D : public cutscenes::Direction_3DScene {
public:
    static void describe(TypeInfo<AnyPlan3D>& t) { t.base<cutscenes::Direction_3DScene>(); }
    static inline int number = 0;
    int sceneNumber() const override { return number; }
};

}  // namespace

ENGINE_COMPONENT(AnyPlan3D)

namespace {

constexpr const char* kFamilyFiles[] = {
    "Resources/QD/Anim/D_88020004.json",          "Resources/QD/Anim/1301100401.json",
    "Resources/QD/Prefab/Player/13012001.prefab", "Resources/QD/Prefab/Player/1301200102.prefab",
    "Resources/QD/Prefab/Player/15011040.prefab", "Resources/QD/Prefab/Violet/13021004.prefab",
    "Resources/QD/Prefab/Violet/1302100408.prefab", "Resources/QD/Prefab/Violet/12021001.prefab",
    "Resources/QD/Prefab/Chloe/12081001.prefab",  "Resources/QD/Prefab/Ely/13031004.prefab",
    "Resources/QD/Prefab/Ely/1303100407.prefab",  "Resources/QD/Prefab/Ayan/13041004.prefab",
    "Resources/QD/Prefab/Ayan/1304100405.prefab", "Resources/QD/Prefab/Emma/13052001.prefab",
    "Resources/QD/Prefab/Emma/1305200106.prefab", "Resources/QD/Prefab/Sansa/13062003.prefab",
    "Resources/QD/Prefab/Sansa/1306200308.prefab", "Resources/QD/Prefab/Holly/12071001.prefab",
    "Resources/QD/Prefab/Emma/12051001.prefab",   "Resources/QD/Prefab/Sansa/12061001.prefab",
    "Resources/QD/Materials/Shadow.mat",          "Resources/QD/Prefab/Player/13011004.prefab",
    "Resources/QD/Prefab/Player/1301100402.prefab", "Resources/QD/Prefab/Player/12011001.prefab",
    "Resources/QD/Prefab/Player/1301100401.prefab",
    "Resources/QD/Prefab/15991001.prefab",        "Resources/QD/Anim/15991001.json",
};
constexpr const char* kHeroMarkers[] = {"13010001", "13020001", "13030001", "13040001", "13050001", "13060001"};

std::string demoFile(const std::string& path) {
    return files::read(std::string(MORVANE_SOURCE_DIR "/content/") + path).value_or("");
}

// The demo's 3D scene under another scene's name, grown to as many heroes as the scene has, two
// monster groups (or the demo's group with its three markers for the scenes with a monster map)
// and the markers "Pos/MovPos/0001" to "0019" (with "0001/001" to "0001/003").
struct Family3D : ::testing::Test {
    TestLoop loop;
    shell::AutoXmlParser* store = nullptr;
    int handOvers = 0;

    void SetUp() override {
        for (const char* f : kFamilyFiles) loop.writeContent(f, demoFile(f));
        // The monsters' clips, with those the family's scenes play.
        loop.writeContent("Resources/QD/Anim/15011040.json",
                          R"({"clips": [{"name": "01", "length": 1.0, "wrapMode": "loop"},
                                        {"name": "08", "length": 1.0, "wrapMode": "loop"},
                                        {"name": "03", "length": 1.0, "wrapMode": "loop"},
                                        {"name": "02", "length": 1.0, "wrapMode": "loop"},
                                        {"name": "11", "length": 0.5}, {"name": "12", "length": 1.0, "wrapMode": "loop"},
                                        {"name": "13", "length": 1.0}, {"name": "15", "length": 0.6}]})");
        // The monster that 017 raises, on the same body and clips.
        loop.writeContent("Resources/QD/Prefab/Player/15011034.prefab",
                          text::replaceAll(demoFile("Resources/QD/Prefab/Player/15011040.prefab"), "\"name\": \"15011040\"",
                                           "\"name\": \"15011034\""));
        GameObject* keep = loop.create("Kept");
        loop.world().dontDestroyOnLoad(keep);
        store = keep->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        store->isInit = true;
        auto* hub = keep->addComponent<models::bremto::QDManager>();
        hub->aniDic = {{"Idle01", "01"}, {"Move01", "02"}, {"Walk01", "03"},  {"Idle03", "08"}, {"Lose01", "11"},
                       {"Lose02", "12"}, {"Dead01", "13"}, {"Summon01", "15"}, {"DirA02", "16"},  {"DirA03", "17"}, {"DirA04", "18"},
                       {"Victory01", "19"}, {"Dir02", "23"}, {"DirA01", "24"}};
        shell::UserData::userInfo = shell::UserInfo::Create();
        RN_Mgr::_Instance().OpenDirScene("D_NONE", [this] { ++handOvers; });  // keeps the callback
        log::clearCaptured();
    }
    void TearDown() override {
        shell::UserData::userInfo.reset();
        shell::AutoXmlParser::Instance.reset();
        RN_Mgr::_Instance().setSceneName("");
    }
    // A sheet of `rows` rows spoken by hero 0; `cameras[row]` the row's clip ("-1" past the list).
    void sheet(const std::string& name, int rows, const std::vector<std::string>& cameras) {
        const auto& lang = shell::LanguageMgr::_Instance();
        shell::Sheet s;
        for (int r = 0; r < rows; ++r) {
            s[lang.getSheetLanguageString("sname")].push_back("name");
            s[lang.getSheetLanguageString("sdialogue")].push_back("line " + std::to_string(r));
            s["icharacter"].push_back("13010001");
            s["icamera"].push_back(static_cast<size_t>(r) < cameras.size() ? cameras[static_cast<size_t>(r)] : "-1");
            for (const char* column : {"idirection", "iaction", "isound", "ibgm"}) s[column].push_back("-1");
            s["imove"].push_back(r == 1 ? "0002" : "-1");
        }
        if (editSheet) editSheet(s);
        store->xmlData[name] = s;
    }
    GameObject* root = nullptr;
    // A case's changes to the sheet, and to the scene before it starts.
    std::function<void(shell::Sheet&)> editSheet;
    std::function<void()> beforeStart;
    Transform* at(const std::string& path) { return root->transform()->find(path); }
    // Scene `number` with its own script (`script`, else the test's plan player).
    cutscenes::Direction_3DScene* load(int number, int rows, const std::vector<std::string>& cameras = {},
                                       const std::string& script = "") {
        char name[16];
        std::snprintf(name, sizeof name, "D_880200%02d", number);
        AnyPlan3D::number = number;
        sheet(std::string(name).substr(2), rows, cameras);
        std::string text = demoFile("scenes/D_88020004.json");
        text = text::replaceAll(text, "\"name\": \"D_88020004\"", std::string("\"name\": \"") + name + "\"");
        text = text::replaceAll(text, "\"type\": \"D_88020004\"",
                                "\"type\": \"" + (script.empty() ? std::string("AnyPlan3D") : script) + "\"");
        loop.writeContent(std::string("scenes/") + name + ".json", text);
        RN_Mgr::_Instance().setSceneName(name);
        EXPECT_TRUE(loop.world().loadSceneNow(name));
        root = GameObject::find(name);
        const cutscenes::Scene3DPlan* plan = cutscenes::scene3DPlan(number);
        const size_t heroes = plan ? plan->clipCounts.size() : number == 45 ? 1 : 2;
        Transform* mine = at("Pos/MyPos");
        for (size_t i = 0; i < std::size(kHeroMarkers); ++i) {
            Transform* marker = mine->find(kHeroMarkers[i]);
            if (i >= heroes) {
                if (marker) loop.world().destroyImmediate(marker->gameObject());
                continue;
            }
            if (!marker) tests::objectPath(loop, mine->gameObject(), kHeroMarkers[i])->transform()->setLocalPosition(
                {-3.0f - 0.6f * static_cast<float>(i), 0, 1.5f - 0.5f * static_cast<float>(i)});
        }
        if ((!plan || plan->monsterMap.empty()) && number != 4) {
            Transform* group = at("Pos/EnumyPos/15011040");
            while (group->childCount() > 0) loop.world().destroyImmediate(group->child(0)->gameObject());
            GameObject* second = loop.create("15011040", at("Pos/EnumyPos"));
            second->transform()->setLocalPosition({4.5f, 0, 1.5f});
        }
        for (int i = 1; i <= 19; ++i) {
            char marker[32];
            std::snprintf(marker, sizeof marker, "Pos/MovPos/%04d", i);
            tests::objectPath(loop, root, marker)->transform()->setLocalPosition(
                {-1.5f + 0.25f * static_cast<float>(i), 0, i % 2 ? 1.0f : -1.0f});
        }
        for (const char* child : {"001", "002", "003"}) tests::objectPath(loop, root, std::string("Pos/MovPos/0001/") + child);
        if (beforeStart) beforeStart();
        loop.step();
        return root->getComponent<cutscenes::Direction_3DScene>();
    }
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.01)); i < n; ++i) loop.stepSeconds(0.01);
    }
    static std::string playing(GameObject* g) { return tests::cutscenes::playing(g); }
    static std::string heroPlaying(GameObject* hero) { return tests::cutscenes::heroPlaying(hero); }
    static bool reports(const Ref<Transform>& t) { return t && t->gameObject()->getComponent<Dir_NavMove>()->_bEndMove; }
    static float yaw(Transform* t) { return std::fmod(t->localEulerAngles().y + 720, 360); }
};

struct SetUpCase3D {
    int scene;
    bool fadeAfter;
    size_t heroes;
    std::vector<int> reporting;          // heroes that report their arrival
    std::vector<std::string> heroClips;  // hero n's first clip
    size_t monsters;
    std::vector<bool> monsterReports;
    std::vector<std::string> monsterClips;  // monster n's clip on its own animation
    std::vector<bool> mirroredHeroes = {};
    float monsterScale = 1;
    const char* script = "";
};

}  // namespace

// Each scene's start: the end style, one hero per clip count, the silent heroes, the first
// poses, the monster map, the monsters' arrival flags, clips and scale. Row 0 has begun when the
// case looks, so the heroes that 011, 020 and 047 send off reporting on row 0 report.
TEST_F(Family3D, TheFamilysSetUp) {
    const std::string calm = "08";
    const std::vector<bool> placed2{true, true}, silent2{false, false};
    const std::vector<std::string> idle2{"01", "01"};
    const SetUpCase3D cases[] = {
        {4, false, 2, {0, 1}, {"24", calm}, 4, {true, false, false, false}, {"", "", "", ""}, {true, false}, 1, "D_88020004"},
        {5, true, 2, {0, 1}, {"17", calm}, 4, {true, false, false, false}, {"01", "01", "01", "01"}, {true, false}},
        {6, false, 2, {}, {calm, calm}, 2, placed2, idle2},
        {7, false, 3, {2}, {calm, calm, "12"}, 2, placed2, idle2},
        {8, true, 3, {}, {calm, calm, calm}, 2, silent2, {"11", "11"}},
        {9, true, 4, {2, 3}, {calm, calm, calm, "12"}, 2, silent2, idle2},
        {10, true, 3, {}, {calm, calm, calm}, 2, silent2, {"12", "12"}},
        {11, true, 3, {0}, {calm, calm, calm}, 2, silent2, idle2},
        {12, true, 3, {}, {calm, calm, calm}, 2, silent2, {"12", "12"}},
        {13, true, 3, {}, {calm, calm, calm}, 2, silent2, {"11", "01"}},
        {14, true, 4, {}, {calm, calm, calm, calm}, 2, silent2, idle2},
        {15, true, 4, {}, {calm, calm, calm, calm}, 2, silent2, idle2},
        {16, false, 4, {}, {calm, calm, calm, calm}, 2, silent2, idle2},
        {17, true, 4, {}, {calm, calm, calm, calm}, 2, silent2, idle2},
        {20, false, 6, {0}, std::vector<std::string>(6, calm), 2, silent2, {"01", "13"}},
        {21, false, 6, {}, std::vector<std::string>(6, calm), 2, silent2, {"08", "01"}},
        {44, true, 1, {}, {calm}, 2, silent2, idle2, {}, 1.4f},
        {46, true, 5, {}, std::vector<std::string>(5, calm), 2, placed2, {"08", "01"}},
        {47, true, 6, {0, 5}, std::vector<std::string>(6, calm), 2, silent2, idle2},
        {48, true, 6, {}, std::vector<std::string>(6, calm), 2, silent2, idle2},
    };
    for (const SetUpCase3D& c : cases) {
        SCOPED_TRACE(c.scene);
        log::clearCaptured();
        auto* s = load(c.scene, 3, {}, c.script);
        Direction_3DBase* base = s ? s : root->getComponent<Direction_3DBase>();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->_bEndBegaviour, c.fadeAfter);
        ASSERT_EQ(base->_lstCharTra.size(), c.heroes);
        for (size_t i = 0; i < c.heroes; ++i) {
            SCOPED_TRACE(i);
            const bool reporting = std::find(c.reporting.begin(), c.reporting.end(), static_cast<int>(i)) != c.reporting.end();
            EXPECT_EQ(reports(base->_lstCharTra[i]), reporting);
            EXPECT_EQ(heroPlaying(base->_lstCharTra[i]->gameObject()), c.heroClips[i]);
            const bool mirrored = i < c.mirroredHeroes.size() && c.mirroredHeroes[i];
            EXPECT_EQ(base->_lstCharTra[i]->localScale().x < 0, mirrored);
        }
        ASSERT_EQ(base->_lstMonTra.size(), c.monsters);
        for (size_t i = 0; i < c.monsters; ++i) {
            SCOPED_TRACE("monster " + std::to_string(i));
            ASSERT_NE(base->_lstMonTra[i], nullptr);
            EXPECT_EQ(reports(base->_lstMonTra[i]), c.monsterReports[i]);
            EXPECT_EQ(playing(base->_lstMonTra[i]->gameObject()), c.monsterClips[i]);
            const bool mirrored = c.scene != 44 || i > 1;  // every monster mirrored once; 044 twice for 0 and 1
            EXPECT_FLOAT_EQ(base->_lstMonTra[i]->localScale().x, (mirrored ? -1 : 1) * c.monsterScale);
            EXPECT_FLOAT_EQ(base->_lstMonTra[i]->localScale().y, c.monsterScale);
        }
        EXPECT_FALSE(log::capturedContains("content error"));
    }
}

// 005, 013 and 015 with a camera clip on the last row run its actions and end at once: no
// bubble, the end fades and hands over; with "-1" there the bubble shows, the actors stay and
// the runtime ends after it. 046 starts the end on row 12 while the actors still walk.
TEST_F(Family3D, Endings) {
    const struct {
        int scene;
        const char* lastCamera;
        bool atOnce;
    } cases[] = {{5, "Camera01", true}, {13, "Camera01", true}, {15, "Camera01", true}, {5, "-1", false},
                 {13, "-1", false},     {15, "-1", false},      {48, "Camera01", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.lastCamera);
        auto* s = load(c.scene, 3, {"-1", "-1", c.lastCamera});
        ASSERT_NE(s, nullptr);
        s->stopAllRoutines();
        handOvers = 0;
        const Vec3 hero0 = s->_lstCharTra[0]->position();
        s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
        s->_nCurTalkIdx = 2;
        s->_bMoveEndTalk = false;
        s->startRoutine("CameraAni");
        run(2.9);  // past the clip's 2 s and a bubble's fade-in
        EXPECT_EQ(s->_eState != cutscenes::E_STORY_STATE::QS_EFFECT, !c.atOnce) << "the last bubble";
        EXPECT_EQ((s->_lstCharTra[0]->position() - hero0).magnitude() > 0.05f, c.atOnce) << "the last walk";
        if (c.atOnce) {
            run(3.0);  // the rest of the end's 2.6 s
            EXPECT_EQ(handOvers, 1);
        }
    }
}

// 046 row 12: the end starts while the party walks; Skip during a walk ends without waiting.
TEST_F(Family3D, EndWhileWalking) {
    auto* s = load(46, 14);
    ASSERT_NE(s, nullptr);
    s->stopAllRoutines();
    handOvers = 0;
    s->_nCurTalkIdx = 12;
    s->CharBehaviour();
    EXPECT_TRUE(s->_bMoveEndTalk);
    run(0.3);
    EXPECT_GT(root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>()->alpha(), 0.05f);
    run(5.0);
    EXPECT_EQ(handOvers, 1);

    s = load(7, 3);
    s->stopAllRoutines();
    handOvers = 0;
    s->_nCurTalkIdx = 0;
    s->_lstCharTra[0]->gameObject()->getComponent<Dir_NavMove>()->setMoveSpd(0.1f);
    s->CharBehaviour();  // heroes 0 and 1 walk, hero 0 slowly
    run(0.2);
    s->OnSkip();
    run(2.5 + 2.6 + 0.2);
    EXPECT_EQ(handOvers, 1);
    EXPECT_GT((s->_lstCharTra[0]->position() - at("Pos/MovPos/0001")->position()).magnitude(), 0.4f)
        << "still short of its point";
}

// 013's last row sends heroes 2, 1 and 0 off after 0, 0.8 and 1.2 s; 015's turns heroes 0 to 2
// about and walks all four, hero 3 as it stands.
TEST_F(Family3D, LastRowWalks) {
    auto* s = load(13, 2);
    s->stopAllRoutines();
    s->_nCurTalkIdx = 1;
    std::vector<Vec3> from;
    for (const auto& h : s->_lstCharTra) from.push_back(h->position());
    EXPECT_TRUE(s->DirEndBehaviour());
    auto moved = [&](size_t n) { return (s->_lstCharTra[n]->position() - from[n]).magnitude() > 0.02f; };
    const struct {
        double until;
        bool hero0, hero1, hero2;
    } steps[] = {{0.6, false, false, true}, {1.0, false, true, true}, {1.45, true, true, true}};
    double now = 0;
    for (const auto& step : steps) {
        run(step.until - now);
        now = step.until;
        SCOPED_TRACE(now);
        EXPECT_EQ(moved(0), step.hero0);
        EXPECT_EQ(moved(1), step.hero1);
        EXPECT_EQ(moved(2), step.hero2);
    }

    s = load(15, 2);
    s->stopAllRoutines();
    s->_nCurTalkIdx = 1;
    std::vector<float> yaws;
    for (const auto& h : s->_lstCharTra) yaws.push_back(yaw(h.get()));
    EXPECT_TRUE(s->DirEndBehaviour());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(std::fmod(yaw(s->_lstCharTra[i].get()) - yaws[i] + 360, 360), i < 3 ? 180 : 0, 0.01) << i;
    loop.step(2);
    for (size_t i = 0; i < 4; ++i) {
        auto* agent = s->_lstCharTra[i]->gameObject()->getComponent<NavMeshAgent>();
        EXPECT_LT((agent->destination() - at("Pos/MovPos/0001")->position()).magnitude(), 0.01f) << i;
    }
}

// 044's bubble height, row after row: 100 on rows 10, 12, 16, 17, 19 and 21, the previous row's
// on 2, 9 and 22, 50 on every other row; set in the row's step, before its bubble.
TEST_F(Family3D, BubbleHeightsOf044) {
    auto* s = load(44, 24);
    s->stopAllRoutines();
    const float expected[] = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 100, 50,
                              100, 50, 50, 50, 100, 100, 50, 100, 50, 100, 100, 50};
    s->_fRevisionBubbleY = 30;
    for (int row = 0; row < 24; ++row) {
        if (row == 2 || row == 9) s->_fRevisionBubbleY = 77;  // kept, whatever it was
        s->_nCurTalkIdx = row;
        s->CharBehaviour();
        EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, row == 2 || row == 9 ? 77 : expected[row]) << row;
    }
    // Row 9: hero 0's mover speed.
    s->_nCurTalkIdx = 9;
    s->CharBehaviour();
    auto* agent = s->_lstCharTra[0]->gameObject()->getComponent<NavMeshAgent>();
    s->_lstCharTra[0]->gameObject()->getComponent<Dir_NavMove>()->targetRun(at("Pos/MovPos/0005")->position(), "Walk01");
    loop.step(3);
    EXPECT_FLOAT_EQ(agent->speed, 4.5f);
}

// 009 row 6: hero 2 reports, the row waits, the speaker is battle-ready at its next idle only;
// 010 row 22: every monster plays "Lose01" on its own animation, then "Lose02".
TEST_F(Family3D, StanceAndQueuedClips) {
    auto* s = load(9, 8);
    s->stopAllRoutines();
    s->_nCurTalkIdx = 6;
    s->_bMoveEndTalk = false;
    s->CharBehaviour();
    EXPECT_TRUE(s->_bMoveEndTalk);
    EXPECT_TRUE(reports(s->_lstCharTra[2]));
    EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState("13012001"), "Dir02");
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "08") << "the clip changes at the next idle";

    s = load(10, 23);
    s->stopAllRoutines();
    s->_nCurTalkIdx = 22;
    s->CharBehaviour();
    for (const auto& m : s->_lstMonTra) EXPECT_EQ(playing(m->gameObject()), "11");
    run(0.6);
    for (const auto& m : s->_lstMonTra) EXPECT_EQ(playing(m->gameObject()), "12");
}


// 006's own bubble. A row without a speaker screams from "BubbleSpriteScream" where the scene put
// it, with no name; a hero's bubble sits 150 over the hero on screen, with neither the offsets
// nor the height rule; "#$" inside the text stays; a text "-1" moves on after 1 s.
TEST_F(Family3D, Scene006sOwnBubble) {
    const struct {
        const char* what;
        const char* speaker;
        const char* text;
        const char* bubble;  // null: none opens
    } cases[] = {
        {"a scream", "-1", "Aaah!", "BubbleSpriteScream"},
        {"a hero", "13010001", "Hello #$", "BubbleSprite"},
        {"a long line", "13010001", "This line is long enough for the large bubble", "BubbleSpriteL"},
        {"no text", "13010001", "-1", nullptr},
    };
    const Vec3 screamAt{12, -200, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editSheet = [&](shell::Sheet& sheet) {
            sheet["icharacter"][0] = c.speaker;
            sheet[shell::LanguageMgr::_Instance().getSheetLanguageString("sdialogue")][0] = c.text;
        };
        beforeStart = [&] {
            GameObject* scream = tests::objectPath(loop, root, "UI Root/Bubble/BubbleSpriteScream");
            scream->addComponent<ui::Sprite>()->setAlpha(0);
            scream->transform()->setLocalPosition(screamAt);
            tests::objectPath(loop, scream, "TalkLabel")->addComponent<ui::Label>();
        };
        auto* s = load(6, 2, {}, "D_88020006");
        ASSERT_NE(s, nullptr);
        s->_fRevisionBubbleX = 40;
        s->_fRevisionBubbleY = 60;
        const Vec3 screen = s->_cameraDir->worldToScreenPoint(s->_lstCharTra[0]->position());
        run(0.5);
        if (!c.bubble) {
            EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT);
            EXPECT_EQ(s->_nCurTalkIdx, 1);
            run(1.4);  // row 1 from 1 s on, its bubble's fade-in
            EXPECT_NE(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT) << "row 1 opens after 1 s";
            continue;
        }
        ASSERT_NE(s->_objBubble.get(), nullptr);
        EXPECT_EQ(s->_objBubble->name(), c.bubble);
        EXPECT_NE(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT) << "typing or typed";
        EXPECT_EQ(s->_strTalk, c.text) << "\"#$\" stays inside a text";
        const Vec3 placed = s->_objBubble->transform()->localPosition();
        if (std::string(c.speaker) == "-1") {
            EXPECT_EQ(placed, screamAt);
            EXPECT_EQ(s->_lbBubbleTalk.get(), at("UI Root/Bubble/BubbleSpriteScream/TalkLabel")->gameObject()->getComponent<ui::Label>());
        } else {
            const Screen& size = loop.world().screen();
            EXPECT_NEAR(placed.x, screen.x * 1136 / static_cast<float>(size.width), 0.5);
            EXPECT_NEAR(placed.y, screen.y * 640 / static_cast<float>(size.height) + 150, 0.5);
            EXPECT_EQ(at(std::string("UI Root/Bubble/") + c.bubble + "/NameLabel")->gameObject()->getComponent<ui::Label>()->text(),
                      "name");
        }
    }
}

// 016: rows 1 and 2 open their bubble 1 s into the row, whatever the camera's clip, row 1 walking
// the party and turning monster 0 about; row 13's bubble marks the speaker battle-ready; row 17
// raises ten monsters 0.2 s apart at the markers 8 to 17, and its bubble opens 2 s after the first.
TEST_F(Family3D, Scene016) {
    beforeStart = [&] {
        Transform* markers = at("Pos/MovPos");
        for (int i = 8; i < 18; ++i) markers->child(i)->gameObject()->setName("15011040");
        markers->child(8)->setLocalScale({1, 2, 3});
    };
    auto* s = dynamic_cast<cutscenes::D_88020016*>(load(16, 18, {"-1", "Camera01", "Camera01"}, "D_88020016"));
    ASSERT_NE(s, nullptr);
    s->stopAllRoutines();
    const float monsterYaw = yaw(s->_lstMonTra[0].get());
    s->_nCurTalkIdx = 1;
    s->_bMoveEndTalk = false;
    s->startRoutine("CameraAni");
    run(0.95);
    EXPECT_TRUE(s->_bMoveEndTalk);
    run(0.1);
    EXPECT_FALSE(s->_bMoveEndTalk) << "the bubble opened";
    EXPECT_NEAR(std::fmod(yaw(s->_lstMonTra[0].get()) - monsterYaw + 360, 360), 180, 0.01);
    loop.step(2);
    EXPECT_LT((s->_lstCharTra[3]->gameObject()->getComponent<NavMeshAgent>()->destination() -
               at("Pos/MovPos/0006")->position()).magnitude(), 0.01f);

    s->_nCurTalkIdx = 13;
    EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState("13012001"), "Idle03");
    s->BeforeBubble();
    EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState("13012001"), "Dir02");
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "23");

    s->stopAllRoutines();
    const size_t before = s->_lstMonTra.size();
    s->_nCurTalkIdx = 17;
    s->_bMoveEndTalk = false;
    s->startRoutine("CameraAni");
    loop.step();
    EXPECT_EQ(s->_lstMonTra.size(), before + 1) << "the first at once";
    run(1.0);
    EXPECT_EQ(s->_lstMonTra.size(), before + 6);
    run(0.9);
    ASSERT_EQ(s->_lstMonTra.size(), before + 10);
    EXPECT_TRUE(s->_bMoveEndTalk);
    run(0.15);
    EXPECT_FALSE(s->_bMoveEndTalk) << "the bubble 2 s after the first";
    EXPECT_EQ(s->_nMonCnt, 10);
    EXPECT_EQ(s->_lstMonTra.size(), before + 10) << "no eleventh";
    for (size_t i = 0; i < 10; ++i) {
        Transform* m = s->_lstMonTra[before + i].get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->parent(), at("Pos/MovPos")->child(static_cast<int>(8 + i))) << i;
        EXPECT_FALSE(reports(s->_lstMonTra[before + i]));
    }
    EXPECT_EQ(s->_lstMonTra[before]->localScale(), (Vec3{-1, 2, 3}));
    EXPECT_EQ(playing(s->_lstMonTra[before + 9]->gameObject()), "15") << "the last still summons";
    EXPECT_EQ(playing(s->_lstMonTra[before]->gameObject()), "01") << "the first stands";
}

// 017: with a clip on its last row, no bubble: 1 s on, "15011034" rises under "Monster" at the
// pose of "Pos/MovPos/0001", summons then idles; 3 s later the summoning plays backwards for its
// length, the model hides and the end runs. With "-1" there the bubble shows and nothing rises.
TEST_F(Family3D, Scene017) {
    for (const char* camera : {"Camera04", "-1"}) {
        SCOPED_TRACE(camera);
        beforeStart = [&] {
            at("Pos/MovPos/0001")->setLocalEulerAngles({0, 30, 0});
            at("Pos/MovPos/0001")->setLocalScale({1.5f, 1.5f, 1.5f});
        };
        auto* s = load(17, 2, {"-1", camera}, "D_88020017");
        ASSERT_NE(s, nullptr);
        s->stopAllRoutines();
        handOvers = 0;
        const size_t before = s->_lstMonTra.size();
        s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
        s->_nCurTalkIdx = 1;
        s->startRoutine("CameraAni");
        run(0.95);
        EXPECT_EQ(s->_lstMonTra.size(), before);
        run(0.1);
        if (std::string(camera) == "-1") {
            EXPECT_EQ(s->_lstMonTra.size(), before);
            EXPECT_NE(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT) << "the last bubble";
            continue;
        }
        ASSERT_EQ(s->_lstMonTra.size(), before + 1);
        Transform* m = s->_lstMonTra[before].get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->gameObject()->name(), "15011034");
        EXPECT_EQ(m->parent(), at("Monster"));
        EXPECT_EQ(m->localPosition(), at("Pos/MovPos/0001")->localPosition());
        EXPECT_NEAR(m->localEulerAngles().y, 30, 0.01);
        EXPECT_FLOAT_EQ(m->localScale().x, 1.5f);
        EXPECT_EQ(playing(m->gameObject()), "15");
        run(0.7);
        EXPECT_EQ(playing(m->gameObject()), "01") << "the idle queued";
        run(2.3);  // 3 s after it rose
        auto* state = m->gameObject()->getComponent<Animation>()->state("15");
        EXPECT_EQ(playing(m->gameObject()), "15");
        EXPECT_FLOAT_EQ(state->speed, -1);
        EXPECT_TRUE(m->gameObject()->activeSelf());
        run(0.65);
        EXPECT_FALSE(m->gameObject()->activeSelf());
        EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT) << "no last bubble";
        run(2.7);
        EXPECT_EQ(handOvers, 1);
    }
}

// 020: row 2 plays clip "15" on every body part of hero 1, then the speaker's idle, and drops its
// battle flag; row 3 shows the bloom and plays the bloom's and the stone's clips; row 12 turns
// hero 2 by 50 and sends heroes 4 and 5 off to end facing 360 and 340; a second after its bubble
// opens, heroes 0 and 3 face 0 and 340 and every hero is battle-ready, Skip or not.
TEST_F(Family3D, Scene020) {
    beforeStart = [&] {
        for (auto [path, clip] : {std::pair{"Pos/Bloom02", "Blooom02_001"}, {"Pos/StoneD", "StoneD_001"}}) {
            GameObject* g = tests::objectPath(loop, root, path);
            auto* clips = g->addComponent<Animation>();
            AnimationClip c;
            c.name = clip;
            c.length = 2;
            clips->addClip(c, clip);
            clips->play(clip);
        }
        at("Pos/Bloom02")->gameObject()->setActive(false);
    };
    auto* s = dynamic_cast<cutscenes::D_88020020*>(load(20, 14, {}, "D_88020020"));
    ASSERT_NE(s, nullptr);
    s->stopAllRoutines();
    EXPECT_EQ(s->_objBloom.get(), at("Pos/Bloom02")->gameObject());
    EXPECT_EQ(playing(s->_objStone.get()), "") << "stopped at the start";

    run(4);  // row 0's walks end
    auto* hero1 = s->_lstCharTra[1]->gameObject()->getComponent<models::MorvaneCharacters>();
    hero1->isBattleChar = true;
    s->_nCurTalkIdx = 2;
    s->CharBehaviour();
    EXPECT_FALSE(hero1->isBattleChar);
    ASSERT_GT(hero1->animationgroup->childCount(), 0);
    for (int i = 0; i < hero1->animationgroup->childCount(); ++i)
        EXPECT_EQ(playing(hero1->animationgroup->child(i)->gameObject()), "15") << i;
    const float length = hero1->animationgroup->child(0)->gameObject()->getComponent<Animation>()->state("15")->length();
    run(length + 0.1);
    EXPECT_EQ(heroPlaying(hero1->gameObject()), "08") << "the speaker's idle queued";

    s->_nCurTalkIdx = 3;
    s->CharBehaviour();
    EXPECT_TRUE(s->_objBloom->activeSelf());
    EXPECT_EQ(playing(s->_objBloom.get()), "Blooom02_001");
    EXPECT_EQ(playing(s->_objStone.get()), "StoneD_001");
    run(3);

    const float hero2 = yaw(s->_lstCharTra[2].get());
    s->_nCurTalkIdx = 12;
    s->_bMoveEndTalk = false;
    s->CharBehaviour();
    EXPECT_TRUE(s->_bMoveEndTalk);
    EXPECT_NEAR(std::fmod(yaw(s->_lstCharTra[2].get()) - hero2 + 360, 360), 50, 0.01);
    EXPECT_TRUE(reports(s->_lstCharTra[3]));
    s->BeforeBubble();
    run(0.5);
    s->OnSkip();
    run(0.45);
    EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState("13012001"), "Idle03");
    run(0.1);
    // Both still walk, and their walks keep turning them a little.
    EXPECT_NEAR(yaw(s->_lstCharTra[0].get()), 0, 2);
    EXPECT_NEAR(std::fmod(yaw(s->_lstCharTra[3].get()) + 20, 360), 0, 2);
    for (const char* id : {"13012001", "13021004", "13031004", "13041004", "13052001", "13062003"})
        EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState(id), "Dir02") << id;
    run(4);
    EXPECT_NEAR(yaw(s->_lstCharTra[4].get()), 0, 0.01);
    EXPECT_NEAR(yaw(s->_lstCharTra[5].get()), 340, 0.01);
}

// 021 row 1: the bubble waits for monster 0's summoning clip, after which monster 0 is gone.
TEST_F(Family3D, Scene021) {
    auto* s = load(21, 4, {}, "D_88020021");
    ASSERT_NE(s, nullptr);
    s->stopAllRoutines();
    s->_nCurTalkIdx = 1;
    s->_bMoveEndTalk = false;
    s->startRoutine("CameraAni");
    loop.step();
    EXPECT_EQ(playing(s->_lstMonTra[0]->gameObject()), "15");
    run(0.5);
    EXPECT_TRUE(s->_bMoveEndTalk);
    EXPECT_TRUE(s->_lstMonTra[0]->gameObject()->activeSelf());
    run(0.15);
    EXPECT_FALSE(s->_bMoveEndTalk) << "the bubble opened";
    EXPECT_FALSE(s->_lstMonTra[0]->gameObject()->activeSelf());
}

// A monster without the summoning clip: logged, and the scene goes on as if it had played.
TEST_F(Family3D, WithoutASummonClipTheScenesGoOn) {
    for (int scene : {17, 21}) {
        SCOPED_TRACE(scene);
        log::clearCaptured();
        loop.writeContent("Resources/QD/Anim/15011040.json", R"({"clips": [{"name": "01", "length": 1.0, "wrapMode": "loop"},
                                                                          {"name": "08", "length": 1.0, "wrapMode": "loop"}]})");
        char script[16];
        std::snprintf(script, sizeof script, "D_880200%02d", scene);
        auto* s = load(scene, 2, {"-1", "Camera04"}, script);
        ASSERT_NE(s, nullptr);
        s->stopAllRoutines();
        handOvers = 0;
        s->_nCurTalkIdx = 1;
        s->_bMoveEndTalk = false;
        s->startRoutine("CameraAni");
        run(scene == 17 ? 4.2 : 0.1);
        EXPECT_TRUE(log::capturedContains("has no \"Summon01\" clip; it counts 0 s"));
        EXPECT_FALSE((scene == 17 ? s->_lstMonTra.back() : s->_lstMonTra.front())->gameObject()->activeSelf());
        if (scene == 21) {
            EXPECT_FALSE(s->_bMoveEndTalk);
        }
    }
}

// The battle cut-scene on six groups, the first the dragon "15991001" with its change effect and
// shadow, whatever heroes the player owns.
struct Battle045 : Family3D {
    cutscenes::D_88020045* battle(int rows, float cameraClip = 3) {
        beforeStart = [&, cameraClip] {
            Transform* groups = at("Pos/EnumyPos");
            groups->child(0)->gameObject()->setName("15991001");
            tests::objectPath(loop, groups->child(0)->gameObject(), "ChangeEffect")->setActive(false);
            tests::objectPath(loop, groups->child(0)->gameObject(), "Shadow");
            for (int i = 0; i < 4; ++i)
                loop.create("15011040", groups)->transform()->setLocalPosition({3.0f + static_cast<float>(i), 0, -2});
            tests::objectPath(loop, root, "BattleScene");
            AnimationClip clip;
            clip.name = "Camera";
            clip.length = cameraClip;
            at("D_Camera_move")->gameObject()->getComponent<Animation>()->addClip(clip, "Camera");
        };
        return dynamic_cast<cutscenes::D_88020045*>(load(45, rows, {}, "D_88020045"));
    }
};

// The start: standing mode, the offset 70, the fixed models and weapons whatever the roster, one
// monster per group, monster 0 without a mover, the others silent, monster 1 hidden, the battle
// set hidden.
TEST_F(Battle045, TheStart) {
    // A roster of heroes of class 1 and 7 that the scene must not use.
    shell::Char first, second;
    first.charIndex = 1;
    second.charIndex = 2;
    shell::UserData::userInfo->charList = {first, second};
    auto* s = battle(3);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->_bStanding);
    EXPECT_TRUE(s->_bEndBegaviour);
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, 70);
    EXPECT_FALSE(at("BattleScene")->gameObject()->activeSelf());
    for (auto [marker, model] : {std::pair{"13010001", "13011004"}, {"13010004", "13011004"}, {"13070001", "13072005"},
                                 {"13020001", "13020001"}, {"-1", "-1"}, {"15011040", "15011040"}})
        EXPECT_EQ(s->ChangeCharIdx(marker), model) << marker;
    ASSERT_EQ(s->_lstCharTra.size(), 1u);
    EXPECT_EQ(s->_lstCharTra[0]->gameObject()->name(), "13011004");
    EXPECT_EQ(s->_lstCharTra[0]->parent(), at("Character"));
    EXPECT_FALSE(reports(s->_lstCharTra[0]));
    EXPECT_NE(s->_lstCharTra[0]->find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/"
                                      "Bip01 R UpperArm/Bip01 R Forearm/Bip01 R Hand/Weapon R Prop/12011001(Clone)"),
              nullptr);
    EXPECT_EQ(s->BubbleChar(), "Character/13011004");
    ASSERT_EQ(s->_lstMonTra.size(), 6u);
    EXPECT_EQ(s->_lstMonTra[0]->gameObject()->name(), "15991001");
    EXPECT_EQ(s->_lstMonTra[0]->gameObject()->getComponent<Dir_NavMove>(), nullptr);
    for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(reports(s->_lstMonTra[i])) << i;
    EXPECT_FALSE(s->_lstMonTra[1]->gameObject()->activeSelf());
    EXPECT_TRUE(s->_lstMonTra[2]->gameObject()->activeSelf());
}

// Row 11 opens its bubble after the whole "Camera" clip, even when the row's own clip is shorter;
// row 12 lays the hero at "Pos/MovPos/0001" at the end of "Dead01" and changes monster 0 into
// monster 1 behind the effect; row 14 walks monster 1 off and monsters 2 to 5 a second later.
TEST_F(Battle045, TheBattleSetAndTheChange) {
    auto* s = battle(15);
    ASSERT_NE(s, nullptr);
    s->stopAllRoutines();
    store->xmlData["88020045"]["icamera"][11] = "Camera04";  // 0.5 s
    s->_nCurTalkIdx = 11;
    s->_bMoveEndTalk = false;
    s->startRoutine("CameraAni");
    loop.step();
    EXPECT_FALSE(s->_lstCharTra[0]->gameObject()->activeSelf());
    EXPECT_FALSE(s->_lstMonTra[0]->gameObject()->activeSelf());
    EXPECT_TRUE(at("BattleScene")->gameObject()->activeSelf());
    EXPECT_EQ(playing(at("D_Camera_move")->gameObject()), "Camera");
    run(2.9);
    EXPECT_TRUE(s->_bMoveEndTalk) << "the battle set's clip still plays";
    run(0.15);
    EXPECT_FALSE(s->_bMoveEndTalk) << "the bubble opened";

    s->stopAllRoutines();
    s->_nCurTalkIdx = 12;
    s->CharBehaviour();
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, 30);
    EXPECT_FALSE(at("BattleScene")->gameObject()->activeSelf());
    GameObject* hero = s->_lstCharTra[0]->gameObject();
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_EQ(hero->transform()->localPosition(), at("Pos/MovPos/0001")->localPosition());
    EXPECT_EQ(heroPlaying(hero), "13");
    auto* parts = hero->getComponent<models::MorvaneCharacters>()->animationgroup.get();
    auto* dead = parts->child(0)->gameObject()->getComponent<Animation>()->state("13");
    EXPECT_NEAR(dead->normalizedTime(), 1, 0.01) << "at its end";
    EXPECT_TRUE(s->_lstMonTra[0]->gameObject()->activeSelf());
    EXPECT_TRUE(at("Pos/EnumyPos/15991001/ChangeEffect")->gameObject()->activeSelf());
    run(0.95);
    EXPECT_FALSE(s->_lstMonTra[1]->gameObject()->activeSelf());
    run(0.1);
    EXPECT_FALSE(s->_lstMonTra[0]->gameObject()->activeSelf());
    EXPECT_FALSE(at("Pos/EnumyPos/15991001/Shadow")->gameObject()->activeSelf());
    EXPECT_TRUE(s->_lstMonTra[1]->gameObject()->activeSelf());
    EXPECT_EQ(playing(s->_lstMonTra[1]->gameObject()), "08");

    s->_nCurTalkIdx = 14;
    s->CharBehaviour();
    loop.step(2);
    auto heading = [&](size_t i) { return s->_lstMonTra[i]->gameObject()->getComponent<NavMeshAgent>()->destination(); };
    const Vec3 target = at("Pos/MovPos/0002")->position();
    EXPECT_LT((heading(1) - target).magnitude(), 0.01f);
    EXPECT_GT((heading(2) - target).magnitude(), 0.01f) << "a second later";
    run(1.0);
    for (size_t i = 2; i < 6; ++i) EXPECT_LT((heading(i) - target).magnitude(), 0.01f) << i;
}

// A sheet that moves monster 0, which has no mover: logged and skipped.
TEST_F(Battle045, MovingTheMoverlessMonsterIsSkipped) {
    editSheet = [](shell::Sheet& sheet) {
        sheet["icharacter"][1] = "15991001";
        sheet["imove"][1] = "0002";
    };
    auto* s = battle(3);
    ASSERT_NE(s, nullptr);
    const Vec3 at0 = s->_lstMonTra[0]->position();
    s->stopAllRoutines();
    s->_nCurTalkIdx = 1;
    s->startRoutine("CameraAni");
    run(0.5);
    EXPECT_TRUE(log::capturedContains("has no mover to walk with"));
    EXPECT_EQ(s->_lstMonTra[0]->position(), at0);
}

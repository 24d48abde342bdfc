// The 2D cut-scene base and the 2D family on a generic map scene of the tests' own (the
// developer scene's UI, a map camera, a wide walkable ground and an overlay), loaded under each
// scene's name with that scene's script, against dialogue sheets of the tests' own: the set-up of
// every scene of the family, the zoom, the walk targets, the per-row step, the rows and hooks
// that break first, and the narration scenes.
#include "support/ActorClips.h"
#include "support/CutsceneHero.h"
#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/Direction_2DBase.h"
#include "cutscenes/RN_Mgr.h"
#include "cutscenes/scenes/D_88020023.h"
#include "cutscenes/scenes/D_88020028.h"
#include "cutscenes/scenes/D_88020029.h"
#include "cutscenes/scenes/D_88020033.h"
#include "cutscenes/scenes/D_88020025.h"
#include "cutscenes/scenes/D_88020026.h"
#include "cutscenes/scenes/D_88020027.h"
#include "cutscenes/scenes/D_88020036.h"
#include "cutscenes/scenes/D_88020037.h"
#include "cutscenes/scenes/D_88020042.h"
#include "cutscenes/scenes/Scene2D.h"
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UICamera.h"
#include "models/MorvaneCharacters.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "support/ObjectPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

using namespace engine;
using cutscenes::Dir_Mgr;
using cutscenes::Dir_NavMove;
using cutscenes::Direction_2DBase;
using cutscenes::RN_Mgr;
using cutscenes::T_CHAR_INFO;

namespace {

// A 2D script of the tests' own: the table it is given, every row's step and bubble written down.
class Plain2D : public Direction_2DBase {
public:
    static void describe(TypeInfo<Plain2D>& t) { t.base<Direction_2DBase>(); }
    static inline std::vector<T_CHAR_INFO> heroes;
    static inline std::vector<T_CHAR_INFO> others;
    static inline float wait = 0;
    std::vector<std::pair<int, double>> behaviours, bubbles, musics;

    void start() override {
        Init();
        if (_nTalkTotalCnt <= 0) return;
        _tCharInfo = heroes;
        AddCharacter();
        CharDefaultStand();
        _tMonInfo = others;
        AddNpc("Idle01");
        StartDirection();
    }
    float DirCameraAni() override {
        musics.emplace_back(_nCurTalkIdx, world().clock().time());
        return wait;
    }
    void CharBehaviour() override { behaviours.emplace_back(_nCurTalkIdx, world().clock().time()); }
    void BeforeBubble() override { bubbles.emplace_back(_nCurTalkIdx, world().clock().time()); }
};

}  // namespace

ENGINE_COMPONENT(Plain2D)

namespace {

constexpr float kY = 0.175f;

// The demo's templates the family needs, copied from the content pack.
constexpr const char* kFiles[] = {
    "Resources/QD/Anim/15011040.json",        "Resources/QD/Anim/15991001.json",
    "Resources/QD/Anim/1301100401.json",      "Resources/QD/Materials/Shadow.mat",
    "Resources/QD/Prefab/Player/13012001.prefab", "Resources/QD/Prefab/Player/1301200102.prefab",
    "Resources/QD/Prefab/Player/13011004.prefab", "Resources/QD/Prefab/Player/1301100402.prefab",
    "Resources/QD/Prefab/Player/1301100401.prefab", "Resources/QD/Prefab/Player/12011001.prefab",
    "Resources/QD/Prefab/Violet/13021004.prefab", "Resources/QD/Prefab/Violet/1302100408.prefab",
    "Resources/QD/Prefab/Violet/12021001.prefab", "Resources/QD/Prefab/Chloe/12081001.prefab",
    "Resources/QD/Prefab/Ely/13031004.prefab",    "Resources/QD/Prefab/Ely/1303100407.prefab",
    "Resources/QD/Prefab/Ayan/13041004.prefab",   "Resources/QD/Prefab/Ayan/1304100405.prefab",
    "Resources/QD/Prefab/Emma/13052001.prefab",   "Resources/QD/Prefab/Emma/1305200106.prefab",
    "Resources/QD/Prefab/Sansa/13062003.prefab",  "Resources/QD/Prefab/Sansa/1306200308.prefab",
    "Resources/QD/Prefab/Holly/12071001.prefab",  "Resources/QD/Prefab/Emma/12051001.prefab",
    "Resources/QD/Prefab/Sansa/12061001.prefab",  "Resources/QD/Prefab/Ely/14030001.prefab",
    "Resources/QD/Prefab/Ely/14030008.prefab",    "Resources/QD/Prefab/Player/15011040.prefab",
};

std::string demo(const std::string& path) {
    return files::read(std::string(MORVANE_SOURCE_DIR "/content/") + path).value_or("");
}

struct Map2D : ::testing::Test {
    TestLoop loop;
    shell::AutoXmlParser* store = nullptr;
    int handOvers = 0;
    // Objects of the scene's own (JSON nodes, comma-separated) placed under the root by `load`.
    std::string extraChildren;

    void SetUp() override {
        for (const char* f : kFiles) loop.writeContent(f, demo(f));
        // Models the demo does not ship, copied from ones it does.
        const std::string monster = demo("Resources/QD/Prefab/Player/15011040.prefab");
        for (const char* path : {"Ely/14030003", "Player/15011080", "Player/15011055", "Player/15011003", "Player/15011077",
                                 "Player/15011001"}) {
            const std::string name = std::string(path).substr(std::string(path).find('/') + 1);
            loop.writeContent(std::string("Resources/QD/Prefab/") + path + ".prefab",
                              text::replaceAll(monster, "\"name\": \"15011040\"", "\"name\": \"" + name + "\""));
        }
        // The dragon as a plain monster on its own clips (the demo's carries the boss round's parts).
        loop.writeContent("Resources/QD/Prefab/15991001.prefab",
                          text::replaceAll(text::replaceAll(monster, "\"name\": \"15011040\"", "\"name\": \"15991001\""),
                                           "QD/Anim/15011040", "QD/Anim/15991001"));
        loop.writeContent("Resources/QD/Prefab/Holly/13072002.prefab",
                          text::replaceAll(demo("Resources/QD/Prefab/Player/13012001.prefab"), "13012001", "13072002"));
        loop.writeContent("Resources/QD/Prefab/Holly/1307200202.prefab",
                          text::replaceAll(demo("Resources/QD/Prefab/Violet/1302100408.prefab"), "1302100408", "1307200202"));
        GameObject* keep = loop.create("Kept");
        loop.world().dontDestroyOnLoad(keep);
        store = keep->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        store->isInit = true;
        auto* hub = keep->addComponent<models::bremto::QDManager>();
        hub->aniDic = {{"Idle01", "01"}, {"Move01", "02"}, {"Walk01", "03"}, {"Idle03", "08"}, {"Lose01", "13"},
                       {"Lose02", "14"}, {"Summon01", "15"}, {"DirA05", "19"}, {"DirA06", "20"}, {"DirA07", "21"},
                       {"Dir02", "23"}};
        shell::UserData::userInfo = shell::UserInfo::Create();
        RN_Mgr::_Instance().OpenDirScene("D_NONE", [this] { ++handOvers; });  // keeps the callback
        log::clearCaptured();
    }
    void TearDown() override {
        shell::UserData::userInfo.reset();
        shell::UserData::userSaveData.reset();
        shell::AutoXmlParser::Instance.reset();
        RN_Mgr::_Instance().setSceneName("");
        Plain2D::heroes.clear();
        Plain2D::others.clear();
        Plain2D::wait = 0;
    }
    // A sheet of `rows` rows, each spoken by `speakers[row]` ("13010001" past the list).
    void sheet(const std::string& name, int rows, const std::vector<std::string>& speakers = {}) {
        const auto& lang = shell::LanguageMgr::_Instance();
        shell::Sheet s;
        for (int r = 0; r < rows; ++r) {
            s[lang.getSheetLanguageString("sname")].push_back("name");
            s[lang.getSheetLanguageString("sdialogue")].push_back("line " + std::to_string(r));
            s["icharacter"].push_back(static_cast<size_t>(r) < speakers.size() ? speakers[static_cast<size_t>(r)] : "13010001");
            s["isound"].push_back("-1");
            s["ibgm"].push_back(r == 0 ? "theme" : "-1");
        }
        store->xmlData[name] = s;
    }
    // The generic map scene under `scene`'s name, its root carrying `script`, loaded and started.
    GameObject* load(const std::string& scene, const std::string& script, int rows,
                     const std::vector<std::string>& speakers = {}) {
        sheet(scene.substr(2), rows, speakers);
        std::string text = demo("scenes/D_88029999.json");
        text = text::replaceAll(text, "\"name\": \"D_88029999\"", "\"name\": \"" + scene + "\"");
        text = text::replaceAll(text, "\"type\": \"D_88029999\"", "\"type\": \"" + script + "\"");
        // The walkable ground at the actors' height, wide enough for every scene's places.
        text = std::regex_replace(text, std::regex(R"("size": \[\s*14,\s*8\s*\])"), R"("size": [60, 24])");
        text = text::replaceAll(text, "\"name\": \"Ground\",", "\"name\": \"Ground\", \"position\": [0, 0.175, 0],");
        // The scene's own objects, first under the root.
        if (!extraChildren.empty()) text.insert(text.find("\"children\": [") + 13, extraChildren + ",");
        loop.writeContent("scenes/" + scene + ".json", text);
        RN_Mgr::_Instance().setSceneName(scene);
        EXPECT_TRUE(loop.world().loadSceneNow(scene));
        GameObject* root = GameObject::find(scene);
        // The overlay of scene 040.
        auto* overlay = tests::objectPath(loop, root, "UI Root/Dark_Filter")->addComponent<ui::Sprite>();
        overlay->setAlpha(0.6f);
        loop.step();
        return root;
    }
    template <class S>
    S* scene(int number, int rows, const std::vector<std::string>& speakers = {}) {
        const std::string name = "D_880200" + std::to_string(number);
        return load(name, name, rows, speakers)->template getComponent<S>();
    }
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.01)); i < n; ++i) loop.stepSeconds(0.01);
    }
    static std::string playing(GameObject* g) { return tests::cutscenes::playing(g); }
    static std::string heroPlaying(GameObject* hero) { return tests::cutscenes::heroPlaying(hero); }
    static float yaw(Transform* t) { return std::fmod(t->localEulerAngles().y + 720, 360); }
    static float wrap(float degrees) { return std::fmod(degrees + 720, 360); }
    // Heroes 1 and 2 wearing the armour of the models "13012001" and "13021004", and the weapons
    // "12011001" and "12081001".
    void roster() {
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "g", "dummy");
        store->xmlData["armor"] = {{"iitemdataindex", {"99031001", "99031002"}}, {"iimageindex", {"2001", "1004"}}};
        store->xmlData["arms"] = {{"iitemdataindex", {"99011001", "99011002"}}, {"iimageindex1", {"12011001", "12081001"}}};
        loop.writeContent("Resources/QD/Prefab/Player/1301200101.prefab",
                          text::replaceAll(demo("Resources/QD/Prefab/Violet/1302100408.prefab"), "1302100408", "1301200101"));
        auto& info = *shell::UserData::userInfo;
        auto wear = [&](shell::Char& c, int slot, int item) {
            const std::string key = "item:" + std::to_string(info.hasItem.size());
            info.hasItem.push_back(std::make_shared<shell::Item>(item, key, 0.0f, 1));
            c.ItemEquip_Key()[static_cast<size_t>(slot)] = key;
        };
        shell::Char first, second;
        first.charIndex = 1;
        second.charIndex = 2;
        wear(first, 0, 99011001);
        wear(first, 1, 99031001);
        wear(second, 0, 99011002);
        wear(second, 1, 99031002);
        info.charList = {first, second};
    }
    static Camera* camera(GameObject* root) {
        return root->transform()->find("Mapinfo/Game Camera")->gameObject()->getComponent<Camera>();
    }
};

}  // namespace

// ---- the base ----

// The base's set-up: the map camera at depth 51, the bubble offset 10; heroes at their places,
// heading 120, scaled, silent, calm, armed by class digit (the roster is empty); the others
// mirrored, heading -120, silent, an NPC playing "Idle03" and a monster "Idle01" whatever their
// order; the speaker paths.
TEST_F(Map2D, SetUpSpawnsBothTables) {
    Plain2D::heroes = {{"13010001", {-3, kY, -1}, 46}, {"13020001", {-2, kY, 1}, 46}};
    const std::vector<std::vector<T_CHAR_INFO>> orders = {
        {{"14030001", {2, kY, 0}, 0}, {"15011040", {3, kY, -1}, 0}},
        {{"15011040", {3, kY, -1}, 0}, {"14030001", {2, kY, 0}, 0}},
    };
    for (const auto& order : orders) {
        Plain2D::others = order;
        GameObject* root = load("D_TEST2D", "Plain2D", 2, {"13020001", "14030001"});
        auto* s = root->getComponent<Plain2D>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->_cameraDir.get(), camera(root));
        EXPECT_FLOAT_EQ(camera(root)->depth, 51);
        EXPECT_EQ(s->_objMainCamera.get(), camera(root)->gameObject());
        EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, 10);
        ASSERT_EQ(s->_lstCharTra.size(), 2u);
        const char* ids[] = {"13012001", "13021004"};
        const char* weapons[] = {"12021001", "12081001"};
        for (size_t i = 0; i < 2; ++i) {
            Transform* h = s->_lstCharTra[i].get();
            tests::expectPlacedHero(h, {ids[i], root->transform()->find("Character"), Plain2D::heroes[i].vecPos, weapons[i], false});
            EXPECT_NEAR(yaw(h), 120, 0.01);
            EXPECT_EQ(h->localScale(), (Vec3{1, 1, 1}));
            EXPECT_NE(h->gameObject()->getComponent<NavMeshAgent>(), nullptr);
        }
        ASSERT_EQ(s->_lstMonTra.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            Transform* m = s->_lstMonTra[i].get();
            EXPECT_EQ(m->gameObject()->name(), order[i].strIdx);
            EXPECT_EQ(m->parent(), root->transform()->find("Monster"));
            EXPECT_EQ(m->localPosition(), order[i].vecPos);
            EXPECT_NEAR(yaw(m), 240, 0.01);
            EXPECT_EQ(m->localScale(), (Vec3{-1, 1, 1}));
            EXPECT_FALSE(m->gameObject()->getComponent<Dir_NavMove>()->_bEndMove);
            EXPECT_EQ(playing(m->gameObject()), order[i].strIdx == "14030001" ? "08" : "01") << order[i].strIdx;
        }
        EXPECT_EQ(s->BubbleChar(), "Character/13021004");
        s->_nCurTalkIdx = 1;
        EXPECT_EQ(s->BubbleChar(), "Monster/14030001");
        EXPECT_FALSE(log::capturedContains("content error")) << testing::PrintToString(log::captured());
    }
}

// A hero whose class the roster holds takes the owned hero's model and weapon.
TEST_F(Map2D, AnOwnedHeroTakesItsOwnModelAndWeapon) {
    roster();
    Plain2D::heroes = {{"13010001", {0, kY, 0}, 46}};
    auto* s = load("D_TEST2D", "Plain2D", 1)->getComponent<Plain2D>();
    ASSERT_EQ(s->_lstCharTra.size(), 1u);
    EXPECT_EQ(s->_lstCharTra[0]->gameObject()->name(), "13012001");
    EXPECT_NE(s->_lstCharTra[0]->find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/"
                                      "Bip01 R UpperArm/Bip01 R Forearm/Bip01 R Hand/Weapon R Prop/12011001(Clone)"),
              nullptr);
}

// The zoom: a camera of 5 is at 4.5 at once and grows linearly toward 5 over 2.5 s, its last
// frame short of 5; the end fade zooms by -0.5 over 2.5 s from wherever it stands; a new zoom
// replaces a running one from the current size.
TEST_F(Map2D, ZoomOutAtTheStartAndInAtTheEnd) {
    Plain2D::heroes = {{"13010001", {0, kY, 0}, 46}};
    GameObject* root = load("D_TEST2D", "Plain2D", 3);
    auto* s = root->getComponent<Plain2D>();
    Camera* cam = camera(root);
    EXPECT_NEAR(cam->orthographicSize, 4.5f, 0.01f);
    run(1.25);
    EXPECT_NEAR(cam->orthographicSize, 4.75f, 0.01f);
    run(1.3);
    EXPECT_LT(cam->orthographicSize, 5);
    EXPECT_GT(cam->orthographicSize, 4.98f);
    const float stood = cam->orthographicSize;
    run(1);
    EXPECT_EQ(cam->orthographicSize, stood) << "the zoom has ended";

    // Halfway through a zoom, a new one starts from where the size stands.
    s->CameraZoom(2, 1);
    run(1);
    const float half = cam->orthographicSize;
    EXPECT_NEAR(half, stood + 0.5f, 0.02f);
    s->FadeFilter();
    run(1.25);
    EXPECT_NEAR(cam->orthographicSize, half - 0.25f, 0.02f);
    run(1.5);
    EXPECT_GT(cam->orthographicSize, half - 0.5f);
    EXPECT_LT(cam->orthographicSize, half - 0.48f);
}

// Walk targets keep the actor's own height, and its own depth for -999.
TEST_F(Map2D, MovePosTargets) {
    Plain2D::heroes = {{"13010001", {0, kY, 0}, 46}, {"13020001", {1, kY, 1}, 46}, {"13030001", {-2, kY, 1.25f}, 46}};
    Plain2D::others = {{"15011040", {4, kY, -2}, 0}};
    auto* s = load("D_TEST2D", "Plain2D", 1)->getComponent<Plain2D>();
    s->_lstCharTra[2]->setLocalPosition({-2, 0.4f, 1.25f});
    s->_lstMonTra[0]->setLocalPosition({4, 0.3f, -2});
    const struct {
        Vec3 got, want;
    } cases[] = {
        {s->MovePos(2, 3.0f, -999), {3.0f, 0.4f, 1.25f}},
        {s->MovePos(2, 3.0f, 1.5f), {3.0f, 0.4f, 1.5f}},
        {s->MovePos(2, true, 3.0f, -999), {3.0f, 0.4f, 1.25f}},
        {s->MovePos(0, false, -1.0f, -999), {-1.0f, 0.3f, -2}},
        {s->MovePos(0, false, -1.0f, 0.5f), {-1.0f, 0.3f, 0.5f}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// With `DirCameraAni` giving 1.5 s each row's actions run 1.5 s after its music, and the bubble
// after them; with 0 at once.
TEST_F(Map2D, RowStepWaitsTheScriptsTime) {
    Plain2D::heroes = {{"13010001", {0, kY, 0}, 46}};
    for (float wait : {0.0f, 1.5f}) {
        Plain2D::wait = wait;
        auto* s = load("D_TEST2D", "Plain2D", 2)->getComponent<Plain2D>();
        run(wait + 0.05);
        ASSERT_EQ(s->musics.size(), 1u);
        ASSERT_EQ(s->behaviours.size(), 1u);
        ASSERT_EQ(s->bubbles.size(), 1u);
        EXPECT_NEAR(s->behaviours[0].second - s->musics[0].second, wait, 0.011) << wait;
        EXPECT_NEAR(s->bubbles[0].second, s->behaviours[0].second, 0.011) << wait;
    }
}

// ---- the family's set-up ----

struct Other {
    const char* id;
    Vec3 at;
    float heading;
    bool mirrored;
};

struct SetUpCase {
    int scene;
    float scale;
    std::vector<std::pair<float, float>> places;  // hero (x, z)
    std::vector<float> headings;                  // hero
    std::vector<int> mirrored;                    // heroes
    // The heroes' clips once row 0 has started: their idles ("08" calm, "23" battle-ready), or
    // row 0's own clip ("19").
    std::vector<const char*> poses;
    float otherScale = 1.4f;
    std::vector<Other> others;
};

std::vector<float> all(size_t n, float degrees) { return std::vector<float>(n, degrees); }

// The 17 scenes: hero count and places, scale, first pose, headings and mirrorings, and the
// NPCs' or monsters' places, headings and mirrorings.
TEST_F(Map2D, TheFamilysSetUp) {
    const char* calm = "08";
    const char* ready = "23";
    const std::vector<const char*> calm5(5, calm), calm6(6, calm), ready6(6, ready), calm7(7, calm);
    const SetUpCase cases[] = {
        {18, 1.2f, {{-8, -4}, {-6.5f, -2}, {-8, 0}, {-6.5f, -2}, {8, -2}}, {120, 120, 120, 120, 300}, {4}, calm5},
        {19, 1.2f, {{-2.5f, -1.5f}, {-2.5f, -3}, {-3.3f, -4.5f}, {-3.3f, 0}, {2, -1}}, {120, 120, 120, 120, 230}, {4}, calm5},
        {22, 1.2f, {{-6.5f, -3}, {-6.5f, -1.5f}, {-8, -4.5f}, {-8.5f, 0}, {-9.1f, -3}, {-9.1f, -1.5f}}, all(6, 120), {},
         calm6, 1.4f, {{"14030003", {1.7f, kY, -3}, 220, true}}},
        {23, 1.2f, {{-2.5f, -3}, {-2.3f, -1.5f}, {-3.3f, -4.5f}, {-3.1f, 0}, {-4.2f, -3}, {-4, -1.5f}}, all(6, 120), {},
         ready6, 1.4f,
         {{"14030003", {1.7f, kY, -3}, 240, true}, {"14030001", {6.5f, kY, -1.5f}, 240, true},
          {"14030008", {7.5f, kY, -3}, 240, true}}},
        {24, 1.2f, {{-19.5f, -3}, {-19.1f, -1.5f}, {-20.8f, -4.5f}, {-19.4f, 0}, {-21.75f, -3}, {-21.75f, -1.5f}},
         all(6, 120), {}, calm6, 1.4f,
         {{"14030001", {-13.9f, kY, -0.64f}, 120, true}, {"14030008", {-14.6f, kY, -2.1f}, 120, true}}},
        {30, 1.3f, {{-3.6f, -2}, {-1.2f, -2}, {-2.7f, -4.5f}, {-2.2f, 0}, {-4.4f, -4.5f}, {-4.4f, 0}}, all(6, 120), {},
         {"19", ready, ready, ready, ready, ready}, 1.4f,
         {{"15011080", {1.4f, kY, -2.8f}, 240, true}, {"15011055", {2.2f, kY, -0.3f}, 240, true},
          {"15011055", {3.2f, kY, -4.3f}, 240, true}}},
        {31, 1.3f, {{2, -2}, {-2.2f, -2}, {0, -4.5f}, {0.2f, 0}, {-1.3f, -4.5f}, {-1.23f, 0}}, {235, 115, 45, 155, 45, 155},
         {}, {"19", calm, calm, calm, calm, calm}},
        {32, 1.3f, {{-7.8f, -2}, {-5.3f, -2}, {-9.2f, -4.5f}, {-8.6f, 0}, {-10.8f, -4.5f}, {-10.1f, 0}}, all(6, 120), {},
         calm6},
        {33, 1.3f, {{-6.1f, -2}, {-9.5f, -2}, {-6, -4}, {-5.7f, 0}, {-6, -5.4f}, {-5.7f, 1.8f}}, {240, 60, 240, 240, 240, 240},
         {}, calm6},
        {34, 1.3f, {{-7, 3.6f}, {-3.5f, 3.6f}}, {120, 220}, {}, {ready, ready}},
        {35, 1.3f, {{2, -2}, {-2.2f, -2}, {0, -4.5f}, {0.2f, 0}, {-1.3f, -4.5f}, {-1.23f, 0}}, {235, 115, 45, 155, 45, 155},
         {}, calm6},
        {37, 1.3f, {{-3.2f, -2}, {-1.1f, -2}, {-2.5f, -4.5f}, {-2.1f, 0}, {-4.5f, -4.5f}, {-4.1f, 0}}, all(6, 115), {},
         ready6, 0.1f, {{"15991001", {2.1f, 1.7f, -2}, 240, true}}},
        {38, 1.3f, {{-8.9f, -3}, {-8.5f, -1.5f}, {-10.2f, -4.5f}, {-8.8f, 0}, {-10.2f, -3}, {-10.5f, -1.5f}},
         {65, 120, 60, 120, 120, 120}, {}, calm6, 1.4f,
         {{"14030001", {1, kY, -0.64f}, 240, true}, {"14030008", {1.7f, kY, -2.1f}, 240, true}}},
        {39, 1.3f, {{-4.9f, -3}, {-4.5f, -1.5f}, {-6.2f, -4.5f}, {-4.8f, 0}, {-6.3f, -3}, {-6.6f, -1.5f}},
         {65, 120, 60, 120, 120, 120}, {}, calm6, 1.4f,
         {{"14030001", {-0.9f, kY, -0.64f}, 90, true}, {"14030008", {-8.7f, kY, -2.1f}, 120, true}}},
        {40, 1.3f, {{5.3f, 1}, {5.2f, 4}, {2.3f, 1}, {2.8f, 4}, {3.65f, 5.4f}, {4, 1}}, {93, 80, 296, 250, 105, 105}, {},
         calm6, 1.4f,
         {{"15011003", {0, kY, 2.9f}, 110, false}, {"15011003", {8.5f, kY, 0.6f}, 240, true},
          {"15011003", {7.5f, kY, 5.5f}, 240, true}}},
        {41, 1.3f, {{0.7f, -4.5f}, {0.2f, -0.7f}, {-2.2f, 0.3f}, {-2.5f, -4.8f}, {-1, -0.2f}, {-2.9f, -2.5f}},
         {32, 223, 60, 120, 149, 127}, {}, calm6},
        {43, 1.3f,
         {{-9.9f, -3}, {-9.5f, -1.5f}, {-10.6f, -4.5f}, {-9.9f, 0}, {-11.3f, -3}, {-11.2f, -1.5f}, {-1.2f, -3.9f}},
         {72, 97, 67, 126, 72, 97, 250}, {}, calm7, 1.4f,
         {{"14030001", {-6, kY, -2.1f}, 260, true}, {"14030008", {-5.3f, kY, 0}, 300, true}}},
    };
    // A roster with heroes of classes 1 and 2: standing mode (034) ignores it, the others use it.
    roster();
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        log::clearCaptured();
        const std::string name = "D_880200" + std::to_string(c.scene);
        GameObject* root = load(name, name, 3, {c.scene == 34 ? "13011004" : "13010001"});
        auto* s = root->getComponent<cutscenes::Direction_2DBase>();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->_bEndBegaviour);
        ASSERT_EQ(s->_tCharInfo.size(), c.places.size());
        ASSERT_EQ(s->_lstCharTra.size(), c.places.size() + (c.scene == 33 ? 1 : 0));
        for (size_t i = 0; i < c.places.size(); ++i) {
            Transform* h = s->_lstCharTra[i].get();
            ASSERT_NE(h, nullptr) << i;
            EXPECT_NEAR(h->localPosition().x, c.places[i].first, 1e-4) << i;
            EXPECT_NEAR(h->localPosition().y, kY, 1e-4) << i;
            EXPECT_NEAR(h->localPosition().z, c.places[i].second, 1e-4) << i;
            EXPECT_NEAR(yaw(h), wrap(c.headings[i]), 0.02) << i;
            const bool mirrored = std::find(c.mirrored.begin(), c.mirrored.end(), static_cast<int>(i)) != c.mirrored.end();
            EXPECT_FLOAT_EQ(h->localScale().x, mirrored ? -c.scale : c.scale) << i;
            EXPECT_FLOAT_EQ(h->localScale().y, c.scale) << i;
            EXPECT_EQ(heroPlaying(h->gameObject()), c.poses[i]) << i;
        }
        ASSERT_EQ(s->_lstMonTra.size(), c.others.size());
        for (size_t i = 0; i < c.others.size(); ++i) {
            Transform* m = s->_lstMonTra[i].get();
            ASSERT_NE(m, nullptr) << i;
            EXPECT_EQ(m->gameObject()->name(), c.others[i].id) << i;
            EXPECT_LT((m->localPosition() - c.others[i].at).magnitude(), 1e-4) << i;
            EXPECT_NEAR(yaw(m), wrap(c.others[i].heading), 0.02) << i;
            EXPECT_FLOAT_EQ(m->localScale().x, c.others[i].mirrored ? -c.otherScale : c.otherScale) << i;
            EXPECT_FLOAT_EQ(m->localScale().y, c.otherScale) << i;
        }
        if (c.scene == 34) {
            EXPECT_EQ(s->_lstCharTra[0]->gameObject()->name(), "13011004");
            EXPECT_EQ(s->_lstCharTra[1]->gameObject()->name(), "13021004");
        } else {
            EXPECT_EQ(s->_lstCharTra[0]->gameObject()->name(), "13012001") << "the roster's hero of class 1";
        }
        if (c.scene == 18) {
            EXPECT_EQ(s->_lstCharTra[1]->localPosition(), s->_lstCharTra[3]->localPosition());
        }
        EXPECT_FALSE(log::capturedContains("content error")) << testing::PrintToString(log::captured());
    }
}

// 033: the bubbles 50 up; its extra actor, entry 6, the model as it is, armed, at rest, without
// a mover or an idle entry. 037: the dragon without a mover, on its own animation.
TEST_F(Map2D, TheExtraActorAndTheDragon) {
    auto* s = scene<cutscenes::D_88020033>(33, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, 50);
    ASSERT_EQ(s->_lstCharTra.size(), 7u);
    Transform* extra = s->_lstCharTra[6].get();
    EXPECT_EQ(extra->gameObject()->name(), "13011004");
    EXPECT_LT((extra->localPosition() - Vec3{-18.4f, 0.175f, -2}).magnitude(), 1e-4);
    EXPECT_NEAR(yaw(extra), 240, 0.02);
    EXPECT_EQ(extra->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(extra->gameObject()->getComponent<Dir_NavMove>(), nullptr);
    EXPECT_EQ(extra->gameObject()->getComponent<NavMeshAgent>(), nullptr);
    EXPECT_EQ(heroPlaying(extra->gameObject()), "08");
    EXPECT_NE(extra->find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
                          "Bip01 R Forearm/Bip01 R Hand/Weapon R Prop/12011001(Clone)"),
              nullptr);
    EXPECT_EQ(extra->gameObject()->getComponent<models::MorvaneCharacters>()->animationgroup->child(0)->gameObject()
                  ->getComponent<Animation>()->clipCount(),
              24u) << "the 46 clips asked for, of the 24 the template holds";
    log::clearCaptured();
    Dir_Mgr::_Instance().GetCharDicIdleState("13011004");
    EXPECT_TRUE(log::capturedContains("content error")) << "no idle entry for it";

    auto* d = scene<cutscenes::D_88020037>(37, 3);
    ASSERT_EQ(d->_lstMonTra.size(), 1u);
    GameObject* dragon = d->_lstMonTra[0]->gameObject();
    EXPECT_EQ(dragon->getComponent<Dir_NavMove>(), nullptr);
    EXPECT_EQ(playing(dragon), "01");
}

// ---- rows ----

// 024 row 0: the heroes walk, the NPCs walk, and the bubble opens when NPC 0 reaches x -5 while
// the heroes still walk. Row 12: six heroes run, the bubble opens on hero 0's arrival.
TEST_F(Map2D, Scene024WalksAndRuns) {
    auto* s = scene<cutscenes::D_88020024>(24, 14, {"14030001"});
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->_bMoveEndTalk);
    GameObject* npc = s->_lstMonTra[0]->gameObject();
    EXPECT_TRUE(npc->getComponent<Dir_NavMove>()->_bEndMove);
    // NPC 0 walks 8.9 at 3 a second: about 3 s; the heroes walk about 10.6.
    double opened = -1;
    for (int i = 0; i < 500 && opened < 0; ++i) {
        loop.stepSeconds(0.01);
        if (s->_eState != cutscenes::E_STORY_STATE::QS_EFFECT) opened = i * 0.01;
    }
    ASSERT_GT(opened, 2.5);
    EXPECT_NEAR(npc->transform()->position().x, -5, 0.45);
    // Hero 4 walks 11 and is still on its way.
    EXPECT_EQ(heroPlaying(s->_lstCharTra[4]->gameObject()), "03") << opened;
    EXPECT_EQ(s->_lstCharTra[4]->gameObject()->getComponent<Dir_NavMove>()->runningRoutines("targetRunChk"), 1u) << opened;

    // Row 12, straight.
    s->stopAllRoutines();
    s->_nCurTalkIdx = 12;
    s->_bMoveEndTalk = false;
    s->CharBehaviour();
    EXPECT_TRUE(s->_bMoveEndTalk);
    for (size_t i = 0; i < 6; ++i) {
        auto* mover = s->_lstCharTra[i]->gameObject()->getComponent<Dir_NavMove>();
        EXPECT_EQ(mover->_bEndMove, i == 0) << i;
        EXPECT_FLOAT_EQ(mover->_nma->speed, 6) << i;
        EXPECT_EQ(mover->_vecTarget.x, 2) << i;
    }
}

// 030: heroes 1 to 5 battle-ready from the set-up on; row 0 plays "DirA05" then "DirA06" on hero
// 0. 031 row 11: the speaker marked calm, hero 1 in "Idle03". 040 row 3: the overlay fades from
// its alpha to 0 over 2.5 s.
TEST_F(Map2D, ClipsStancesAndTheOverlay) {
    auto* a = scene<cutscenes::D_88020030>(30, 4);
    GameObject* hero0 = a->_lstCharTra[0]->gameObject();
    EXPECT_EQ(heroPlaying(hero0), "19");
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(heroPlaying(a->_lstCharTra[i]->gameObject()), "23") << i;
    auto* group = hero0->getComponent<models::MorvaneCharacters>()->animationgroup->child(0)->gameObject()->getComponent<Animation>();
    run(group->state("19")->length() + 0.05);
    EXPECT_EQ(heroPlaying(hero0), "20");

    auto* b = scene<cutscenes::D_88020031>(31, 13, std::vector<std::string>(13, "13020001"));
    b->_nCurTalkIdx = 9;
    b->CharBehaviour();
    EXPECT_EQ(heroPlaying(b->_lstCharTra[1]->gameObject()), "23");
    b->_nCurTalkIdx = 11;
    b->CharBehaviour();
    EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState("13021004"), "Idle03");
    EXPECT_EQ(heroPlaying(b->_lstCharTra[1]->gameObject()), "08");

    GameObject* root = load("D_88020040", "D_88020040", 5);
    auto* c = root->getComponent<cutscenes::D_88020040>();
    auto* overlay = root->transform()->find("UI Root/Dark_Filter")->gameObject()->getComponent<ui::Widget>();
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.6f);
    c->_nCurTalkIdx = 3;
    c->CharBehaviour();
    run(1.25);
    EXPECT_NEAR(overlay->alpha(), 0.3f, 0.02f);
    run(1.3);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0);
}

// 022 row 1: battle stance shows for one frame, the walks take over, and the heroes stop in
// battle stance; hero 4 ends on hero 0's line.
TEST_F(Map2D, Scene022WalksInBattleStance) {
    auto* s = scene<cutscenes::D_88020022>(22, 3);
    s->stopAllRoutines();
    s->_nCurTalkIdx = 1;
    s->CharBehaviour();
    EXPECT_TRUE(s->_bMoveEndTalk);
    GameObject* h0 = s->_lstCharTra[0]->gameObject();
    EXPECT_EQ(heroPlaying(h0), "23");
    loop.step();
    EXPECT_EQ(heroPlaying(h0), "03") << "the walk's clip one frame later";
    // Hero 0's arrival opens the bubble: it stops in battle stance.
    for (int i = 0; i < 300 && s->_eState == cutscenes::E_STORY_STATE::QS_EFFECT; ++i) loop.stepSeconds(0.01);
    EXPECT_EQ(heroPlaying(h0), "23");
    run(2);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState(s->_lstCharTra[i]->gameObject()->name()), "Dir02");
    EXPECT_NEAR(s->_lstCharTra[4]->position().z, -3, 0.45);
    EXPECT_NEAR(s->_lstCharTra[4]->position().x, -4.2f, 0.45);
}

// ---- hooks ----

// The camera moves: 018 row 15 to x 2 over 1 s, 033 row 8 to x -23.8 over 1.5 s, linear, not
// stopped by Skip; the row's actions start when the move has ended.
TEST_F(Map2D, CameraMovesTheRowsWaitFor) {
    const struct {
        int scene, row;
        float x, seconds;
    } cases[] = {{18, 15, 2, 1}, {33, 8, -23.8f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string name = "D_880200" + std::to_string(c.scene);
        GameObject* root = load(name, name, c.row + 2);
        auto* s = root->getComponent<cutscenes::Direction_2DScene>();
        Transform* cam = camera(root)->transform();
        const Vec3 from = cam->localPosition();
        s->stopAllRoutines();
        s->_nCurTalkIdx = c.row;
        s->_bMoveEndTalk = false;
        s->startRoutine("CameraAni");
        loop.step();
        s->OnSkip();  // the move goes on
        run(c.seconds / 2);
        // Halfway, give or take the frame before Skip.
        EXPECT_NEAR(cam->position().x, from.x + (c.x - from.x) / 2, 0.4);
        EXPECT_NEAR(cam->position().y, from.y, 1e-3);
        EXPECT_NEAR(cam->position().z, from.z, 1e-3);
        run(c.seconds / 2 + 0.05);
        EXPECT_NEAR(cam->position().x, c.x, 1e-3);
    }
    // Without Skip, the row's walk starts after the move.
    GameObject* root = load("D_88020018", "D_88020018", 17);
    auto* s = root->getComponent<cutscenes::Direction_2DScene>();
    s->stopAllRoutines();
    s->_nCurTalkIdx = 15;
    s->_bMoveEndTalk = false;
    s->startRoutine("CameraAni");
    auto* mover = s->_lstCharTra[4]->gameObject()->getComponent<Dir_NavMove>();
    run(0.9);
    EXPECT_NE(mover->_vecTarget.x, 4);
    run(0.2);
    EXPECT_EQ(mover->_vecTarget.x, 4);
    EXPECT_TRUE(mover->_bEndMove);
    EXPECT_TRUE(s->_bMoveEndTalk);
}

// 023 row 2: "Disappear" waits monster 0's "Summon01" (1.2 s here), hides it, walks monster 1
// to x 1 and monster 2 to x 2, and monster 1's arrival opens the bubble, calm.
TEST_F(Map2D, Scene023Disappear) {
    loop.writeContent("Resources/QD/Anim/Summoner.json",
                      R"({"clips": [{"name": "01", "length": 1.0, "wrapMode": "loop"},
                                    {"name": "03", "length": 1.0, "wrapMode": "loop"},
                                    {"name": "08", "length": 1.0, "wrapMode": "loop"},
                                    {"name": "15", "length": 1.2, "wrapMode": "once"}]})");
    loop.writeContent("Resources/QD/Prefab/Ely/14030003.prefab",
                      text::replaceAll(text::replaceAll(demo("Resources/QD/Prefab/Player/15011040.prefab"),
                                                        "\"name\": \"15011040\"", "\"name\": \"14030003\""),
                                       "QD/Anim/15011040", "QD/Anim/Summoner"));
    auto* s = scene<cutscenes::D_88020023>(23, 4);
    ASSERT_NE(s, nullptr);
    run(1);
    s->stopAllRoutines();
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    s->_nCurTalkIdx = 2;
    s->_bMoveEndTalk = false;
    s->startRoutine("CameraAni");
    GameObject* summoner = s->_lstMonTra[0]->gameObject();
    auto* second = s->_lstMonTra[1]->gameObject()->getComponent<Dir_NavMove>();
    EXPECT_EQ(playing(summoner), "15");
    EXPECT_TRUE(s->_bMoveEndTalk);
    run(1.1);
    EXPECT_TRUE(summoner->activeSelf());
    EXPECT_NE(second->_vecTarget.x, 1);
    run(0.2);
    EXPECT_FALSE(summoner->activeSelf());
    EXPECT_TRUE(second->_bEndMove);
    // Monster 1 walks 5.5 at 3 a second; the bubble opens on its arrival, the party calm.
    for (int i = 0; i < 400 && s->_eState == cutscenes::E_STORY_STATE::QS_EFFECT; ++i) loop.stepSeconds(0.01);
    EXPECT_NE(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT);
    EXPECT_NEAR(second->transform()->position().x, 1, 0.45);
    EXPECT_FALSE(s->_bMoveEndTalk);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(heroPlaying(s->_lstCharTra[i]->gameObject()), "08") << i;
    EXPECT_EQ(s->_lstMonTra[2]->gameObject()->getComponent<Dir_NavMove>()->_vecTarget.x, 2);
}

// The fault: a monster without "Summon01" left "Disappear" waiting for ever; it is a content
// error now, and the walks follow at once.
TEST_F(Map2D, Scene023WithoutASummonClipGoesOn) {
    auto* s = scene<cutscenes::D_88020023>(23, 4);
    s->stopAllRoutines();
    log::clearCaptured();
    s->_nCurTalkIdx = 2;
    s->_bMoveEndTalk = false;
    s->CharBehaviour();
    EXPECT_TRUE(log::capturedContains("content error: cut-scene D_88020023: 14030003 has no \"Summon01\" clip"));
    loop.step(2);
    EXPECT_FALSE(s->_lstMonTra[0]->gameObject()->activeSelf());
    EXPECT_EQ(s->_lstMonTra[1]->gameObject()->getComponent<Dir_NavMove>()->_vecTarget.x, 1);
    EXPECT_EQ(s->_lstMonTra[2]->gameObject()->getComponent<Dir_NavMove>()->_vecTarget.x, 2);
    EXPECT_TRUE(s->_lstMonTra[1]->gameObject()->getComponent<Dir_NavMove>()->_bEndMove);
    EXPECT_TRUE(s->_bMoveEndTalk);
}

// 023, 032 and 037 end at once on the last row: its bubble never opens, the end fade starts at
// once and the scene leaves 2.6 s later; the other scenes open the last row's bubble.
TEST_F(Map2D, LastRowsThatEndAtOnce) {
    const struct {
        int scene;
        bool atOnce;
    } cases[] = {{23, true}, {32, true}, {37, true}, {19, false}, {34, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string name = "D_880200" + std::to_string(c.scene);
        GameObject* root = load(name, name, 2);
        auto* s = root->getComponent<cutscenes::Direction_2DScene>();
        run(5);
        s->stopAllRoutines();
        handOvers = 0;
        s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
        s->_nCurTalkIdx = 1;
        s->_bMoveEndTalk = false;
        s->startRoutine("CameraAni");
        run(0.5);
        auto* filter = root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>();
        EXPECT_EQ(s->_eState != cutscenes::E_STORY_STATE::QS_EFFECT, !c.atOnce) << "the bubble";
        if (!c.atOnce) continue;
        EXPECT_NEAR(filter->alpha(), 0.2f, 0.03f);
        EXPECT_FALSE(root->transform()->find("UI Root/Skip")->gameObject()->activeSelf());
        run(2.0);
        EXPECT_EQ(handOvers, 0);
        run(0.15);
        EXPECT_EQ(handOvers, 1);
        EXPECT_FALSE(camera(root)->gameObject()->activeSelf());
        EXPECT_FALSE(root->transform()->find("UI Root/Camera")->gameObject()->activeSelf());
    }
}

// 037: the dragon's rows put the bubble 40 up, the others 10; the last row fades to white, the
// filter is black as the scene leaves; Skip fades in the filter's own colour.
TEST_F(Map2D, Scene037BubblesAndItsWhiteEnd) {
    auto* s = scene<cutscenes::D_88020037>(37, 4, {"13010001", "15991001", "13020001", "13010001"});
    GameObject* root = GameObject::find("D_88020037");
    auto* filter = root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>();
    const float offsets[] = {10, 40, 10};
    for (int row = 0; row < 3; ++row) {
        s->_nCurTalkIdx = row;
        s->CharBehaviour();
        EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, offsets[row]) << row;
    }
    run(5);
    s->stopAllRoutines();
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    s->_nCurTalkIdx = 3;
    s->startRoutine("CameraAni");
    EXPECT_EQ(filter->color().r, 1);
    EXPECT_EQ(filter->color().g, 1);
    run(1.25);
    EXPECT_NEAR(filter->alpha(), 0.5f, 0.03f);
    EXPECT_EQ(filter->color().r, 1);
    run(1.5);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(filter->color(), Color::black());
    EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState(s->_lstCharTra[0]->gameObject()->name()), "Idle03");

    // Skip: the end fade in the filter's own colour (black here).
    auto* t = scene<cutscenes::D_88020037>(37, 4);
    GameObject* root2 = GameObject::find("D_88020037");
    auto* filter2 = root2->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>();
    run(5);
    t->OnSkip();
    run(1.25);
    EXPECT_NEAR(filter2->alpha(), 0.5f, 0.03f);
    EXPECT_EQ(filter2->color().r, 0);
}

// 026: the summoner stands hidden (mirrored back to face the party) until row 7 shows it; row 3
// turns hero 2 to 40 with hero 3's other angles; row 7 makes the shown ids battle-ready; row 14
// summons five monsters 0.35 s apart at their places, and its bubble opens at 1.75 s.
TEST_F(Map2D, Scene026SummonsFiveMonsters) {
    auto* s = scene<cutscenes::D_88020026>(26, 16);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->_lstMonTra.size(), 1u);
    GameObject* summoner = s->_lstMonTra[0]->gameObject();
    EXPECT_FALSE(summoner->activeSelf());
    EXPECT_FLOAT_EQ(summoner->transform()->localScale().x, 1.4f);
    run(5);
    s->stopAllRoutines();
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;

    Transform* hero3 = s->_lstCharTra[3].get();
    hero3->setLocalEulerAngles({10, 155, 20});
    s->_nCurTalkIdx = 3;
    s->CharBehaviour();
    const Vec3 e = s->_lstCharTra[2]->localEulerAngles();
    EXPECT_NEAR(e.x, 10, 0.02);
    EXPECT_NEAR(wrap(e.y), 40, 0.02);
    EXPECT_NEAR(e.z, 20, 0.02);

    s->_nCurTalkIdx = 7;
    s->CharBehaviour();
    EXPECT_TRUE(summoner->activeSelf());
    for (const auto& hero : s->_lstCharTra) {
        EXPECT_NEAR(yaw(hero.get()), 120, 0.02);
        EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState(hero->gameObject()->name()), "Dir02") << hero->gameObject()->name();
    }

    s->_nCurTalkIdx = 14;
    s->startRoutine("CameraAni");
    std::vector<double> appeared;
    double typing = -1;
    const double from = loop.clock().time();
    while (loop.clock().time() - from < 3 && typing < 0) {
        if (s->_lstMonTra.size() > appeared.size() + 1) appeared.push_back(loop.clock().time() - from);
        if (s->_eState == cutscenes::E_STORY_STATE::QS_TALKING) typing = loop.clock().time() - from;
        loop.stepSeconds(0.01);
    }
    ASSERT_EQ(appeared.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(appeared[i], 0.35 * static_cast<double>(i), 0.03) << i;
    EXPECT_NEAR(typing, 1.75 + 0.4, 0.03);
    EXPECT_EQ(s->_nMonCnt, 5);
    EXPECT_EQ(s->_nCurTalkIdx, 14);
    const Vec3 places[] = {{4.2f, 0.175f, -2.5f}, {4, 0.175f, -0.5f}, {3.2f, 0.175f, -1.8f}, {3.4f, 0.175f, -3.8f},
                           {4.4f, 0.175f, -4.5f}};
    for (size_t i = 0; i < 5; ++i) {
        Transform* m = s->_lstMonTra[i + 1].get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->gameObject()->name(), "15011001");
        EXPECT_LT((m->localPosition() - places[i]).magnitude(), 1e-4) << i;
        EXPECT_NEAR(wrap(m->localEulerAngles().y), 270, 0.02);
        EXPECT_EQ(m->localScale(), (Vec3{-1, 1, 1}));
        EXPECT_FALSE(m->gameObject()->getComponent<Dir_NavMove>()->_bEndMove);
    }
}

// 036: the dragon hangs at local y 9.3 until row 5, lands at 1.7 two seconds after that row's
// step, and only then does row 5's bubble open; its rows' bubbles stand 40 up, the others' 10.
// Row 6 turns heroes 2 to 5 and puts the party in battle stance.
TEST_F(Map2D, Scene036TheDragonsDescent) {
    auto* s = scene<cutscenes::D_88020036>(36, 8, {"13010001", "15991001", "13020001", "13010001", "13010001", "15991001"});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->_lstMonTra.size(), 1u);
    Transform* dragon = s->_lstMonTra[0].get();
    EXPECT_EQ(dragon->gameObject()->getComponent<Dir_NavMove>(), nullptr);
    EXPECT_FLOAT_EQ(dragon->localPosition().y, 9.3f);
    const float headings[] = {115, 235, 45, 155, 45, 155};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(yaw(s->_lstCharTra[i].get()), headings[i], 0.02) << i;
    const float offsets[] = {10, 40, 10};
    for (int row = 0; row < 3; ++row) {
        s->_nCurTalkIdx = row;
        s->CharBehaviour();
        EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, offsets[row]) << row;
    }
    run(5);
    EXPECT_FLOAT_EQ(dragon->localPosition().y, 9.3f) << "it hangs until row 5";
    s->stopAllRoutines();
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    s->_nCurTalkIdx = 5;
    s->startRoutine("CameraAni");
    run(1);
    EXPECT_NEAR(dragon->localPosition().y, (9.3f + 1.7f) / 2, 0.1f) << "a linear descent";
    EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT);
    s->OnTouch();  // nothing to tap yet
    run(1.3);
    EXPECT_NEAR(dragon->localPosition().y, 1.7f, 1e-3);
    EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT) << "the bubble opens after the landing";
    run(0.2);
    EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_TALKING);
    EXPECT_EQ(s->_nCurTalkIdx, 5);
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, 40);

    s->_nCurTalkIdx = 6;
    s->CharBehaviour();
    for (size_t i = 2; i < 6; ++i) EXPECT_NEAR(yaw(s->_lstCharTra[i].get()), 115, 0.02) << i;
    for (const auto& hero : s->_lstCharTra)
        EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState(hero->gameObject()->name()), "Dir02");
}

// 039 row 7: monster 1 runs to x -2.2 on monster 0's line; monster 0 turns about only when
// monster 1 arrives and the bubble opens.
TEST_F(Map2D, Scene039TurnsOnTheArrival) {
    auto* s = scene<cutscenes::D_88020039>(39, 9);
    run(5);
    s->stopAllRoutines();
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    s->_nCurTalkIdx = 7;
    s->_bMoveEndTalk = false;
    s->startRoutine("CameraAni");
    Transform* m0 = s->_lstMonTra[0].get();
    auto* runner = s->_lstMonTra[1]->gameObject()->getComponent<Dir_NavMove>();
    run(0.3);
    EXPECT_NEAR(yaw(m0), 90, 0.02);
    EXPECT_FLOAT_EQ(runner->_nma->speed, 6);
    EXPECT_NEAR(runner->_vecTarget.z, -0.64f, 1e-4);
    for (int i = 0; i < 300 && s->_eState == cutscenes::E_STORY_STATE::QS_EFFECT; ++i) loop.stepSeconds(0.01);
    EXPECT_NEAR(yaw(m0), 270, 0.02);
    EXPECT_NEAR(runner->transform()->position().x, -2.2f, 0.45);
}

// ---- scenes with sequences of their own ----

// 025: the narration before row 1: the camera at the narration's place, the heroes hidden, the
// filter clearing over 4.5 s; 3 s in, row 0's text as it stands ("#$" kept) goes on the label,
// which scrolls linearly to y 495 over 30 s; then row index 1, the filter closes over 1.5 s, the
// slate hides, the camera moves to the party, the heroes show calm and row 1 starts. Taps during
// the narration do nothing; the first bubble is row 1's.
TEST_F(Map2D, Scene025NarratesBeforeItsFirstRow) {
    GameObject* root = load("D_88020025", "D_88020025", 3);
    store->xmlData["88020025"][shell::LanguageMgr::_Instance().getSheetLanguageString("sdialogue")][0] = "#$ came home";
    auto* s = root->getComponent<cutscenes::D_88020025>();
    ASSERT_NE(s, nullptr);
    GameObject* labelObject = tests::objectPath(loop, root, "UI Root/OM_Slate_AA/Panel/Narration");
    auto* label = labelObject->addComponent<ui::Label>();
    labelObject->transform()->setLocalPosition({0, -400, 0});
    labelObject->transform()->parent()->gameObject()->addComponent<ui::Panel>();
    auto* filter = root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>();
    Transform* cam = camera(root)->transform();

    EXPECT_LT((cam->localPosition() - Vec3{-17.73f, 18.41f, -25.82f}).magnitude(), 1e-4);
    for (const auto& hero : s->_lstCharTra) EXPECT_FALSE(hero->gameObject()->activeSelf());
    for (size_t i = 0; i < s->_lstCharTra.size(); ++i) EXPECT_NEAR(yaw(s->_lstCharTra[i].get()), 80, 0.02) << i;
    run(2.25);
    EXPECT_NEAR(filter->alpha(), 0.5f, 0.03f);
    EXPECT_EQ(label->text(), "");
    run(0.8);
    EXPECT_EQ(label->text(), "#$ came home");
    run(15);
    EXPECT_NEAR(labelObject->transform()->localPosition().y, (-400 + 495) / 2.0f, 5);
    for (int tap = 0; tap < 3; ++tap) s->OnTouch();
    EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT);
    EXPECT_EQ(s->_nCurTalkIdx, 0);
    run(15.1);
    EXPECT_NEAR(labelObject->transform()->localPosition().y, 495, 0.5f);
    EXPECT_EQ(s->_nCurTalkIdx, 1);
    run(0.6);
    EXPECT_NEAR(filter->alpha(), 0.5f, 0.05f) << "closing over 1.5 s";
    EXPECT_TRUE(root->transform()->find("UI Root/OM_Slate_AA")->gameObject()->activeSelf());
    run(0.8);
    EXPECT_FALSE(root->transform()->find("UI Root/OM_Slate_AA")->gameObject()->activeSelf());
    EXPECT_LT((cam->localPosition() - Vec3{-20.46f, 16.79f, -25.33f}).magnitude(), 1e-4);
    for (const auto& hero : s->_lstCharTra) {
        EXPECT_TRUE(hero->gameObject()->activeSelf());
        EXPECT_EQ(heroPlaying(hero->gameObject()), "08") << "calm";
    }
    EXPECT_TRUE(log::capturedContains("cutscene D_88020025 row 1"));
    EXPECT_FALSE(log::capturedContains("cutscene D_88020025 row 0"));
    run(1);
    EXPECT_EQ(s->_nCurTalkIdx, 1);
    EXPECT_NE(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT) << "row 1's bubble";
}

namespace {

// A memory picture: its "Char" with the two picture clips on its own animation.
std::string memoryPicture(const std::string& name, bool withChar = true) {
    const std::string ch = R"({"name": "Char", "components": [{"type": "Animation", "fields": {"clipList": "QD/Anim/Remember", "playAutomatically": false}}]})";
    return R"({"name": ")" + name + R"(", "children": [)" + (withChar ? ch : std::string()) + "]}";
}

constexpr const char* kRememberClips = R"({"clips": [{"name": "OM_Remember_72_C_001", "length": 2.0, "wrapMode": "once"},
 {"name": "OM_Remember_72_C_002", "length": 2.0, "wrapMode": "once"}]})";

}  // namespace

// 027: the picture hidden from the start; rows 2 and 4 fade into the memory (opaque at 1.5 s,
// the switch at 1.6 s, the bubble as the filter clears, 3.2 s after the step): the party and the
// monster hidden, the bubble offsets (45, -70); row 3 plays its clip on the picture and opens the
// bubble 0.8 s later; row 9 turns it off: party back, calm, offsets (0, 10), the monster in
// "Lose02". The set-up: hero 0 in "DirA06", monster 0 in "Lose01" with "Lose02" queued.
TEST_F(Map2D, Scene027SwitchesIntoItsMemoryAndBack) {
    loop.writeContent("Resources/QD/Anim/Remember.json", kRememberClips);
    extraChildren = memoryPicture("OM_Remember_27");
    auto* s = scene<cutscenes::D_88020027>(27, 12);
    ASSERT_NE(s, nullptr);
    GameObject* root = GameObject::find("D_88020027");
    GameObject* picture = root->transform()->find("OM_Remember_27")->gameObject();
    auto* clips = picture->transform()->find("Char")->gameObject()->getComponent<Animation>();
    auto* filter = root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>();
    EXPECT_FALSE(picture->activeSelf());
    ASSERT_EQ(s->_lstMonTra.size(), 1u);
    GameObject* monster = s->_lstMonTra[0]->gameObject();
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "20");
    EXPECT_EQ(playing(monster), "13");
    run(1.1);
    EXPECT_EQ(playing(monster), "14") << "queued after \"Lose01\"";
    run(4);
    s->stopAllRoutines();
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;

    auto step = [&](int row) {
        s->_nCurTalkIdx = row;
        s->startRoutine("CameraAni");
    };
    // Seconds from the step to the typing, at most `limit`.
    auto typingAfter = [&](double limit) {
        const double from = loop.clock().time();
        while (s->_eState != cutscenes::E_STORY_STATE::QS_TALKING && loop.clock().time() - from < limit) loop.stepSeconds(0.01);
        return loop.clock().time() - from;
    };
    step(2);
    run(1.55);
    EXPECT_NEAR(filter->alpha(), 1, 0.02f);
    EXPECT_FALSE(picture->activeSelf());
    run(0.1);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_FALSE(monster->activeSelf());
    for (const auto& hero : s->_lstCharTra) EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleX, 45);
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, -70);
    EXPECT_NEAR(typingAfter(3) + 1.65, 3.2 + 0.4, 0.03);

    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    step(3);
    loop.step();
    EXPECT_TRUE(clips->isPlaying("OM_Remember_72_C_001"));
    EXPECT_NEAR(typingAfter(2), 0.8 + 0.4, 0.03);

    // Row 4: a dip to opaque and back, the picture staying.
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    step(4);
    run(1.55);
    EXPECT_NEAR(filter->alpha(), 1, 0.02f);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_NEAR(typingAfter(3) + 1.55, 3.2 + 0.4, 0.03);
    EXPECT_TRUE(picture->activeSelf());

    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    step(9);
    run(1.65);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_TRUE(monster->activeSelf());
    EXPECT_EQ(playing(monster), "14");
    for (const auto& hero : s->_lstCharTra) EXPECT_TRUE(hero->gameObject()->activeSelf());
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "20");
    EXPECT_EQ(heroPlaying(s->_lstCharTra[1]->gameObject()), "08");
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleX, 0);
    EXPECT_FLOAT_EQ(s->_fRevisionBubbleY, 10);
}

// 027 with a picture without "Char": row 5's clip is skipped and its bubble still opens 0.8 s on.
// With a character model as "Char", every body part plays the clip by its own name.
TEST_F(Map2D, Scene027PictureClipWithoutACharAndOnAModel) {
    extraChildren = memoryPicture("OM_Remember_27", false);
    auto* s = scene<cutscenes::D_88020027>(27, 8);
    ASSERT_NE(s, nullptr);
    run(5);
    auto row5 = [&] {
        s->stopAllRoutines();
        s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
        s->_nCurTalkIdx = 5;
        s->startRoutine("CameraAni");
        run(1.15);
        EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT);
        run(0.1);
        EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_TALKING);
    };
    row5();
    EXPECT_TRUE(log::capturedContains("has no \"Char\""));

    GameObject* model = s->_lstCharTra[5]->gameObject();
    model->transform()->setParent(s->_objRemember->transform(), false);
    model->setName("Char");
    Transform* group = model->getComponent<models::MorvaneCharacters>()->animationgroup.get();
    ASSERT_GT(group->childCount(), 0);
    AnimationClip clip;
    clip.length = 2;
    for (int i = 0; i < group->childCount(); ++i)
        group->child(i)->gameObject()->getComponent<Animation>()->addClip(clip, "OM_Remember_72_C_002");
    row5();
    for (int i = 0; i < group->childCount(); ++i)
        EXPECT_TRUE(group->child(i)->gameObject()->getComponent<Animation>()->isPlaying("OM_Remember_72_C_002")) << i;
}

// 042 through its rows, a tap pair each once the bubble types: the state runs DR_1, DR_2 (row
// 3), DR_3 (row 5), DR_END (row 9) and never back; one picture at a time, the heroes hidden until
// row 9; memory bubbles at (346, 393) when "icharacter" is exactly "1", else (794, 393); the
// bubble of rows 3, 5 and 9 after the fade (0.4 + 1.6 + 0.4 s from the tap), of the others 0.8 s
// sooner; row 0's at once; no runtime row step before row 10.
TEST_F(Map2D, Scene042PlaysItsMemoryRows) {
    loop.writeContent("Resources/QD/Anim/Remember.json", kRememberClips);
    extraChildren = memoryPicture("OM_InnerSide_42_001") + "," + memoryPicture("OM_InnerSide_42_002") + "," +
                    memoryPicture("OM_InnerSide_42_003");
    const std::vector<std::string> speakers = {"1", "13010001", "01", "1", "2", "1", "-1", "1", "3", "13020001", "13010001", "13010001"};
    auto* s = scene<cutscenes::D_88020042>(42, 12, speakers);
    ASSERT_NE(s, nullptr);
    GameObject* root = GameObject::find("D_88020042");
    GameObject* pictures[3];
    for (int i = 0; i < 3; ++i) pictures[i] = root->transform()->find("OM_InnerSide_42_00" + std::to_string(i + 1))->gameObject();
    using State = cutscenes::E_DIR_REMEMBRANCE;
    const float heading[] = {320, 185, 148, 100, 149, 127};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(yaw(s->_lstCharTra[i].get()), heading[i], 0.02) << i;
    auto* filter = root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>();
    EXPECT_EQ(filter->alpha(), 1) << "no start fade";

    const struct Row {
        State state;
        int picture;  // -1: the party
        float bubbleX;  // -1: the runtime's bubble over the speaker
        double typing;  // seconds from the tap pair (row 0: from the start) to the typing
    } rows[] = {
        {State::DR_1, 0, 346, 0.4},  {State::DR_1, 0, 794, 1.6},  {State::DR_1, 0, 794, 1.6},
        {State::DR_2, 1, 346, 2.4},  {State::DR_2, 1, 794, 1.6},  {State::DR_3, 2, 346, 2.4},
        {State::DR_3, 2, 794, 1.6},  {State::DR_3, 2, 346, 1.6},  {State::DR_3, 2, 794, 1.6},
        {State::DR_END, -1, -1, 2.4}, {State::DR_END, -1, -1, 0.8},
    };
    auto typingAfter = [&](double limit) {
        const double from = loop.clock().time();
        while (s->_eState != cutscenes::E_STORY_STATE::QS_TALKING && loop.clock().time() - from < limit) loop.stepSeconds(0.01);
        return loop.clock().time() - from;
    };
    for (int row = 0; row < 11; ++row) {
        SCOPED_TRACE(row);
        const Row& r = rows[row];
        if (row > 0) {
            s->OnTouch();
            s->OnTouch();
        }
        EXPECT_NEAR(typingAfter(4), r.typing, 0.03);
        EXPECT_EQ(s->_nCurTalkIdx, row);
        EXPECT_EQ(s->_eDR_State, r.state);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->activeSelf(), i == r.picture) << "picture " << i;
        for (const auto& hero : s->_lstCharTra) EXPECT_EQ(hero->gameObject()->activeSelf(), r.picture < 0);
        if (r.bubbleX > 0) {
            EXPECT_EQ(s->_objBubble->transform()->localPosition().x, r.bubbleX);
            EXPECT_EQ(s->_objBubble->transform()->localPosition().y, 393);
        }
        EXPECT_EQ(log::capturedContains("cutscene D_88020042 row " + std::to_string(row)), true);
        run(1);
    }
    run(3);
    EXPECT_NEAR(filter->alpha(), 0, 0.01f) << "row 9's 4.5 s clearing";
    EXPECT_EQ(heroPlaying(s->_lstCharTra[1]->gameObject()), "08");
}

// 042 row 19: the row waits while hero 0 plays "DirA07"; the filter turns white and flashes
// (opaque at 1.5 s, clear again at 3 s), turns black, and the bubble opens 3.5 s after the step.
TEST_F(Map2D, Scene042FlashesWhiteOnRow19) {
    loop.writeContent("Resources/QD/Anim/Remember.json", kRememberClips);
    extraChildren = memoryPicture("OM_InnerSide_42_001") + "," + memoryPicture("OM_InnerSide_42_002") + "," +
                    memoryPicture("OM_InnerSide_42_003");
    auto* s = scene<cutscenes::D_88020042>(42, 21);
    GameObject* root = GameObject::find("D_88020042");
    auto* filter = root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>();
    run(1);
    s->stopAllRoutines();
    s->_eDR_preState = s->_eDR_State = cutscenes::E_DIR_REMEMBRANCE::DR_END;
    filter->setAlpha(0);
    s->_eState = cutscenes::E_STORY_STATE::QS_EFFECT;
    s->_nCurTalkIdx = 19;
    s->startRoutine("CameraAni");
    loop.step();
    EXPECT_EQ(heroPlaying(s->_lstCharTra[0]->gameObject()), "21");
    run(1.5);
    EXPECT_NEAR(filter->alpha(), 1, 0.02f);
    EXPECT_EQ(filter->color().r + filter->color().g + filter->color().b, 3) << "white";
    run(1.5);
    EXPECT_NEAR(filter->alpha(), 0, 0.02f);
    EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_EFFECT);
    run(0.55);
    EXPECT_EQ(filter->color().r + filter->color().g + filter->color().b, 0) << "black again";
    EXPECT_EQ(filter->alpha(), 0);
    EXPECT_NE(s->_objBubble, nullptr);
    run(0.4);
    EXPECT_EQ(s->_eState, cutscenes::E_STORY_STATE::QS_TALKING);
    EXPECT_EQ(s->_nCurTalkIdx, 19);
}

// 042: Skip inside the memory ends the scene without ever showing the heroes; a sheet of fewer
// than ten rows ends from inside the memory.
TEST_F(Map2D, Scene042EndsFromInsideItsMemory) {
    loop.writeContent("Resources/QD/Anim/Remember.json", kRememberClips);
    extraChildren = memoryPicture("OM_InnerSide_42_001") + "," + memoryPicture("OM_InnerSide_42_002") + "," +
                    memoryPicture("OM_InnerSide_42_003");
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        handOvers = 0;
        auto* s = scene<cutscenes::D_88020042>(42, skip ? 12 : 2);
        for (int row = 0; row < 4; ++row) {
            run(3);
            if (skip && row == 2) s->OnSkip();
            s->OnTouch();
            s->OnTouch();
        }
        run(6);
        EXPECT_EQ(handOvers, 1);
        for (const auto& hero : s->_lstCharTra) EXPECT_FALSE(hero->gameObject()->activeSelf());
    }
}

// The fault: a memory row without text would show an empty bubble waiting for a tap. Like the
// runtime's empty row it shows none, and the next row follows 1 s later (row 5's switch here:
// 0.4 + 0.8 + 1 + 1.6 + 0.4 s from row 3's tap pair to row 5's typing).
TEST_F(Map2D, Scene042MemoryRowWithoutTextMovesOn) {
    loop.writeContent("Resources/QD/Anim/Remember.json", kRememberClips);
    extraChildren = memoryPicture("OM_InnerSide_42_001") + "," + memoryPicture("OM_InnerSide_42_002") + "," +
                    memoryPicture("OM_InnerSide_42_003");
    for (const char* empty : {"", "-1"}) {
        SCOPED_TRACE(empty);
        sheet("88020042", 8);
        auto* s = scene<cutscenes::D_88020042>(42, 8);
        store->xmlData["88020042"][shell::LanguageMgr::_Instance().getSheetLanguageString("sdialogue")][4] = empty;
        for (int row = 0; row < 4; ++row) {
            run(3);
            s->OnTouch();
            s->OnTouch();
        }
        int sawRow4Bubble = 0;
        const double from = loop.clock().time();
        while (s->_eState != cutscenes::E_STORY_STATE::QS_TALKING && loop.clock().time() - from < 6) {
            if (s->_nCurTalkIdx == 4 && s->_eState != cutscenes::E_STORY_STATE::QS_EFFECT) ++sawRow4Bubble;
            loop.stepSeconds(0.01);
        }
        EXPECT_EQ(sawRow4Bubble, 0);
        EXPECT_EQ(s->_nCurTalkIdx, 5);
        EXPECT_NEAR(loop.clock().time() - from, 4.2, 0.05);
        EXPECT_EQ(s->_eDR_State, cutscenes::E_DIR_REMEMBRANCE::DR_3);
    }
}

// ---- narration ----

struct Narration : ::testing::Test {
    TestLoop loop;
    shell::AutoXmlParser* store = nullptr;
    GameObject* root = nullptr;
    int handOvers = 0;

    void SetUp() override {
        store = loop.create("Tables")->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        store->isInit = true;
        RN_Mgr::_Instance().OpenDirScene("D_NONE", [this] { ++handOvers; });
        log::clearCaptured();
    }
    void TearDown() override {
        shell::AutoXmlParser::Instance.reset();
        RN_Mgr::_Instance().setSceneName("");
    }
    template <class S>
    S* start(const std::string& scene, const std::vector<std::string>& texts) {
        const auto& lang = shell::LanguageMgr::_Instance();
        shell::Sheet s;
        for (const std::string& t : texts) {
            s[lang.getSheetLanguageString("sname")].push_back("-1");
            s[lang.getSheetLanguageString("sdialogue")].push_back(t);
        }
        store->xmlData[scene.substr(2)] = s;
        RN_Mgr::_Instance().setSceneName(scene);
        root = loop.create(scene);
        tests::objectPath(loop, root, "UI Root/Camera")->addComponent<ui::UICamera>();
        for (const char* button : {"UI Root/TouchCollider", "UI Root/Skip"})
            tests::objectPath(loop, root, button)->addComponent<ui::ButtonMessage>();
        tests::objectPath(loop, root, "UI Root/Filter")->addComponent<ui::Sprite>()->setAlpha(0.3f);
        for (const char* label : {"UI Root/Narration", "UI Root/Narration_1", "UI Root/Narration_2", "UI Root/Narration_3"})
            tests::objectPath(loop, root, label)->addComponent<ui::Label>();
        auto* script = root->addComponent<S>();
        loop.stepSeconds(0.01);
        return script;
    }
    ui::Label* label(const char* path) { return root->transform()->find(path)->gameObject()->getComponent<ui::Label>(); }
    float filter() { return root->transform()->find("UI Root/Filter")->gameObject()->getComponent<ui::Widget>()->alpha(); }
    // Steps of 0.01 s until the opener hears of the end; the seconds taken.
    double untilHandOver(double limit) {
        for (int i = 0; i < static_cast<int>(limit / 0.01); ++i) {
            if (handOvers > 0) return i * 0.01;
            loop.stepSeconds(0.01);
        }
        return -1;
    }
};

// Without taps a scene of n rows leaves after 6.5 n s (028) or 7.5 n s (029), with the filter
// opaque throughout and the camera at 52; 029 puts row i on label (i mod 3) + 1.
TEST_F(Narration, RowsPlayOutWithoutTaps) {
    auto* a = start<cutscenes::D_88020028>("D_88020028", {"one", "two", "#$ three"});
    EXPECT_EQ(root->transform()->find("UI Root/Camera")->gameObject()->getComponent<ui::UICamera>()->depth(), 52);
    EXPECT_FLOAT_EQ(filter(), 1);
    EXPECT_EQ(label("UI Root/Narration")->text(), "one");
    EXPECT_FLOAT_EQ(label("UI Root/Narration")->alpha(), 0);
    EXPECT_NEAR(untilHandOver(30), 6.5 * 3, 0.05);
    EXPECT_EQ(label("UI Root/Narration")->text(), "#$ three");
    EXPECT_FLOAT_EQ(filter(), 1);
    EXPECT_FALSE(root->transform()->find("UI Root/Camera")->gameObject()->activeSelf());
    (void)a;
    loop.world().destroyImmediate(root);

    handOvers = 0;
    start<cutscenes::D_88020029>("D_88020029", {"a", "b", "c", "d"});
    const char* labels[] = {"UI Root/Narration_1", "UI Root/Narration_2", "UI Root/Narration_3", "UI Root/Narration_1"};
    const char* texts[] = {"a", "b", "c", "d"};
    double at = 0;
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(label(labels[row])->text(), texts[row]) << row;
        for (; at < 7.5 * (row + 1) - 0.005; at += 0.01) loop.stepSeconds(0.01);
    }
    EXPECT_NEAR(untilHandOver(1), 0, 0.05);
    EXPECT_EQ(handOvers, 1);
}

// One row's timeline: dark for 1 s, fading in to 2.5 s, shown, fading out from 4.5 s (028).
TEST_F(Narration, OneRowFadesInAndOut) {
    start<cutscenes::D_88020028>("D_88020028", {"one", "two"});
    ui::Label* l = label("UI Root/Narration");
    const struct {
        double at;
        float alpha;
    } points[] = {{0.9, 0}, {1.75, 0.5f}, {2.6, 1}, {4.4, 1}, {5.25, 0.5f}, {6.1, 0}};
    double now = 0;
    for (const auto& p : points) {
        for (; now < p.at - 0.005; now += 0.01) loop.stepSeconds(0.01);
        EXPECT_NEAR(l->alpha(), p.alpha, 0.03) << p.at;
    }
}

// A tap during a fade cuts it: the next text is put in at alpha 0 and fades in 1 s later (029
// hides the text it cuts at once); a tap on the last text ends the scene; Skip ends it at once.
TEST_F(Narration, TapsAndSkip) {
    start<cutscenes::D_88020029>("D_88020029", {"a", "b", "c"});
    for (int i = 0; i < 175; ++i) loop.stepSeconds(0.01);  // row 0 half faded in
    ui::Label* first = label("UI Root/Narration_1");
    EXPECT_NEAR(first->alpha(), 0.5f, 0.03);
    root->getComponent<cutscenes::D_88020029>()->OnTouch();
    EXPECT_FLOAT_EQ(first->alpha(), 0);
    ui::Label* second = label("UI Root/Narration_2");
    EXPECT_EQ(second->text(), "b");
    for (int i = 0; i < 95; ++i) loop.stepSeconds(0.01);
    EXPECT_FLOAT_EQ(second->alpha(), 0);
    for (int i = 0; i < 80; ++i) loop.stepSeconds(0.01);
    EXPECT_NEAR(second->alpha(), 0.5f, 0.05);
    EXPECT_FLOAT_EQ(first->alpha(), 0) << "the cut text stays hidden";
    root->getComponent<cutscenes::D_88020029>()->OnTouch();
    EXPECT_EQ(label("UI Root/Narration_3")->text(), "c");
    EXPECT_EQ(handOvers, 0);
    for (int i = 0; i < 200; ++i) loop.stepSeconds(0.01);
    root->getComponent<cutscenes::D_88020029>()->OnTouch();
    EXPECT_EQ(handOvers, 1);
    loop.world().destroyImmediate(root);

    handOvers = 0;
    auto* s = start<cutscenes::D_88020028>("D_88020028", {"a", "b"});
    loop.stepSeconds(0.5);
    s->OnSkip();
    EXPECT_EQ(handOvers, 1);
    EXPECT_FLOAT_EQ(filter(), 1);
}

// The fault: a tap in the first second of a row whose label has no alpha tween yet started a
// second text loop beside the first, and both reached the end. Now every new text stops the
// running one, and the opener hears of the end once.
TEST_F(Narration, EarlyTapsKeepOneTextLoop) {
    for (bool longer : {false, true}) {
        SCOPED_TRACE(longer ? "029" : "028");
        handOvers = 0;
        if (root) loop.world().destroyImmediate(root);
        cutscenes::D_88020028* s = longer ? start<cutscenes::D_88020029>("D_88020029", {"a", "b", "c"})
                                          : start<cutscenes::D_88020028>("D_88020028", {"a", "b", "c"});
        loop.stepSeconds(0.3);
        s->OnTouch();  // row 0's label has no tween yet
        EXPECT_EQ(s->runningRoutines("TextFadeIn"), 1u);
        EXPECT_EQ(s->_nCurTalkIdx, 2);
        const double row = longer ? 7.5 : 6.5;
        // Rows 1 and 2 play out: one loop, one hand-over.
        EXPECT_NEAR(untilHandOver(30), 2 * row, 0.05);
        for (int i = 0; i < 1500; ++i) loop.stepSeconds(0.01);
        EXPECT_EQ(handOvers, 1);
        EXPECT_EQ(log::capturedCount("cutscene D_880200" + std::string(longer ? "29" : "28") + " row 2"), 1u);
    }
}

// A scene without its sheet hands over at once.
TEST_F(Narration, WithoutRowsItHandsOverAtOnce) {
    RN_Mgr::_Instance().setSceneName("D_88020028");
    root = loop.create("D_88020028");
    root->addComponent<cutscenes::D_88020028>();
    loop.stepSeconds(0.01);
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(log::capturedContains("finds no rows in sheet \"88020028\""));
}

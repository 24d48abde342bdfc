// The scripted tutorial battle on a small persistent root with the battle HUD's icons and three
// small round maps: the set-up and its borrowed party, the touch gate, the step table of rounds 2
// and 3 driven by scripted events, the end sequence and the hand-over, and a lost round.
#include "HudFixture.h"
#include "battle/BattleStage.h"
#include "battle_hud/BattleUI.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UICamera.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/LevelLoader.h"
#include "shell/Monster.h"
#include "shell/PublicUILabel.h"
#include "shell/SheetFixture.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "tutorials/BattleTutorialControll.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tests {

// Counts the "startSetUp" messages its map root receives.
class SetUpProbe : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<SetUpProbe>& t) {
        t.base<engine::Behaviour>();
        // The message is sent by its text name, so this string has to match the sender's;
        // otherwise the count would stay at 0.
        t.method("startSetUp", &SetUpProbe::startSetUp);
    }
    void startSetUp() { ++calls; }
    // Each round map carries its own probe, so the count starts again at 0 with every load. Rounds
    // 2 and 3 therefore both expect 1, not 1 and 2.
    int calls = 0;
};

namespace {

using engine::GameObject;
using engine::Transform;
using tutorials::BattleTutorialControll;

// A round map: the stage controller (with the probe), the party's model objects at the formation
// targets and, on the third map, the castle weapon at (6.5, 0, 0).
std::string mapScene(bool tower) {
    // The array is left open after the third model so the tower can be appended; the return
    // statement closes the array and the object. The object names matter, because the tests look
    // the models up by name to work out where the box and markers belong.
    std::string s = R"({"objects": [{"name": "BattleMapRoot", "components": [{"type": "BattleStage"}, {"type": "SetUpProbe"}]},
        {"name": "13011005", "position": [-4, 0, 0]}, {"name": "13021005", "position": [-6, 0, 0]},
        {"name": "13031005", "position": [-8, 0, 0]})";
    if (tower) s += R"(, {"name": "castleweapon1", "position": [6.5, 0, 0]})";
    return s + "]}";
}

// talk() and speaker() read the labels through the paths BubbleSprite/TalkLabel and
// BubbleSprite/NameLabel, so a renamed child has to be renamed there as well.
constexpr const char* kBox = R"({"name": "TestBox", "children": [{"name": "BubbleSprite",
    "components": [{"type": "ui.Sprite"}], "children": [{"name": "NameLabel", "components": [{"type": "ui.Label"}]},
    {"name": "TalkLabel", "components": [{"type": "ui.Label"}]}]}]})";

// The row number is part of the text, so a table can name an expected text by its row alone: 5
// stands for "row 5 text".
std::string rowText(int row) { return "row " + std::to_string(row) + " text"; }

struct TutorialBattle : ::testing::Test {
    HudFixture f;
    GameObject* tutorialObject = nullptr;
    BattleTutorialControll* tutorial = nullptr;
    std::vector<shell::Char>* realHeroesBuffer = nullptr;
    // The address of the hero array, not a copy of it. Finding the same address in the saved list
    // and again after the hand-over shows that the list itself was moved away and back, not
    // rebuilt with equal values.
    const shell::Char* realHeroes = nullptr;
    std::shared_ptr<shell::Item> realWeapon;
    std::shared_ptr<shell::Monster> realFollower;
    shell::UserSaveData::SlotMap realItemSlots{{"item:7", 0}};
    shell::UserSaveData::SlotMap realFollowerSlots{{"flwr:3", 0}};
    // Columns are the hero's index counted from 0, the weapon, the armour and two skills, in the
    // order of the headers in setParty. It is a member and not a constant because one test adds a
    // fourth row.
    std::vector<std::vector<std::string>> party{{"0", "99021003", "99031003", "99060002", "99060001"},
                                                {"1", "99021001", "99031003", "99060002", "99060001"},
                                                {"2", "99021003", "99031003", "99060003", "99060004"}};

    static inline const std::vector<std::string> kTextColumns{"icharacter", "sname", "sdialogue"};

    // Walks the path from the HUD root, reuses the objects that exist and creates the missing
    // ones. The `active` flag reaches the last object alone, so making "SkillIcon1/TG" inactive
    // leaves SkillIcon1 as it was. Calling it for an existing object with the default flag
    // switches that object on.
    GameObject* make(const std::string& path, bool active = true) {
        GameObject* at = f.root;
        size_t from = 0;
        while (true) {
            // For "UI Root/Camera" the slash is at 7, so the first name is "UI Root" and the
            // search goes on from 8; the second pass finds no slash, takes "Camera" and ends the
            // loop.
            const size_t slash = path.find('/', from);
            const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            Transform* found = at->transform()->find(name);
            at = found ? found->gameObject() : f.loop.create(name, at->transform());
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        at->setActive(active);
        return at;
    }
    // Both components are needed by the helpers below: colliderOn reads the TouchArea, while click
    // and hasHandler read the Button's handler list.
    void button(const std::string& path) {
        GameObject* g = make(path);
        g->addComponent<engine::ui::TouchArea>();
        g->addComponent<engine::ui::Button>();
    }

    void SetUp() override {
        // Every round loads another scene. The HUD root and the tables object have to outlive
        // those loads, or the later rounds would have neither icons nor sheets.
        f.loop.world().dontDestroyOnLoad(f.root);
        f.loop.world().dontDestroyOnLoad(GameObject::find("Tables"));
        for (int i = 1; i <= 3; ++i) {
            button("UI Root/BattleUI/CharInfoIcon1100/CharIcon" + std::to_string(i) + "/Back");
            // The marker starts hidden, so a later check that finds it active proves that the
            // tutorial switched it on.
            make("UI Root/BattleUI/CharInfoIcon1100/CharIcon" + std::to_string(i) + "/TG", false);
        }
        for (int i = 1; i <= 6; ++i) {
            button("UI Root/BattleUI/SkillInfoIcon1300/SkillIcon" + std::to_string(i) + "/Skill");
            make("UI Root/BattleUI/SkillInfoIcon1300/SkillIcon" + std::to_string(i) + "/TG", false);
        }
        button("UI Root/BattleUI/SkillInfoIcon1300/Tuto_Label01/Skill");  // not a skill icon: left alone
        make("UI Root/BattleUIParent");
        make("UI Root/UI Camera/Start");
        GameObject* camera = make("UI Root/Camera");
        camera->addComponent<engine::Camera>();
        camera->addComponent<engine::ui::UICamera>();
        GameObject* label = make("PoolManager/PublicLabel", false);
        label->addComponent<shell::PublicUILabel>();
        // The floating label's text sits in this child; floating() looks it up by the name
        // "Label".
        f.loop.create("Label", label->transform())->addComponent<engine::ui::Label>();
        engine::pool::Pool::shared(f.loop.world())->addTemplate(label);

        auto& store = *shell::AutoXmlParser::Instance;
        // The row of 9s comes first, so code that simply took the first row would show up in the
        // round list. In the second row the cells 1001, 1002, -1, 1003, -1 leave three rounds, and
        // the event index 88020099 returns in the closing scene's name, D_88020099.
        store.xmlData["missionstagesetup"] = shelltest::sheetOf(
            {"imissionindex", "icamproundsetup1", "icamproundsetup2", "icamproundsetup3", "icamproundsetup4",
             "icamproundsetup5", "iendeventindex"},
            {{"511002", "9", "9", "9", "9", "9", "1"}, {"511001", "1001", "1002", "-1", "1003", "-1", "88020099"}});
        // Links the round numbers above to the scene files written below: round 1 is 1001 and so
        // loads MapA. MapC, the third, is the one with the tower.
        store.xmlData["morvaneround"] = shelltest::sheetOf(
            {"iroundindex", "imapimageindex"}, {{"1001", "MapA"}, {"1002", "MapB"}, {"1003", "MapC"}});
        store.xmlData["armor"] = shelltest::sheetOf({"iitemdataindex", "iimageindex"}, {{"99031003", "1005"}});
        setParty();
        const auto& lang = shell::LanguageMgr::Instance();
        std::vector<std::vector<std::string>> rows;
        // Rows 0 to 13 cover what the step table shows, up to label row 13 after the press on the
        // hero icon. Row 0 carries the name that must give way to the player's nickname; rows 1
        // and 2 have speakers of their own.
        for (int r = 0; r <= 13; ++r) {
            const int speaker = r == 1 ? 1 : r == 2 ? 2 : 0;
            rows.push_back({std::to_string(speaker), r == 0 ? "마이어스" : "speaker" + std::to_string(r), rowText(r)});
        }
        // The name and dialogue headers come from the language manager, so the sheet has the
        // columns of whichever language is current.
        store.xmlData["88010001"] = shelltest::sheetOf(
            {"icharacter", lang.getSheetLanguageString("sname"), lang.getSheetLanguageString("sdialogue")}, rows);
        f.loop.writeContent("scenes/MapA.json", mapScene(false));
        f.loop.writeContent("scenes/MapB.json", mapScene(false));
        f.loop.writeContent("scenes/MapC.json", mapScene(true));
        // begin() names this file as "QD/Prefab/TestBox", without the Resources folder and the
        // extension.
        f.loop.writeContent("Resources/QD/Prefab/TestBox.prefab", kBox);

        // The player's own party.
        shell::Char hero;
        // Index 4 and level 7 occur nowhere in the borrowed party, whose heroes are 1 to 3 at
        // level 20, so the two parties cannot be mistaken for each other.
        hero.charIndex = 4;
        hero.level = 7;
        hero.itemEquip[0] = "item:7";
        f.info->charList = {hero};
        realHeroesBuffer = &f.info->charList;
        // Taken after the assignment, since assigning a list may give it a new array.
        realHeroes = f.info->charList.data();
        // The shared pointers are kept so the tests can check that the very same item and follower
        // objects come back.
        realWeapon = std::make_shared<shell::Item>(99021001, "item:7", 0.5f, 1);
        realFollower = std::make_shared<shell::Monster>(99050010, "flwr:3", 0.0f, 0);
        f.info->hasItem = {realWeapon};
        f.info->hasMonster = {realFollower};
        f.info->battlePosition = {0, 0, 0, 0, 1, 0, 0, 0, 0};
        f.info->player_name = "Mira";
        f.record->invenItemIndexDic = realItemSlots;
        f.record->invenMonIndexDic = realFollowerSlots;
        f.record->setGameSpeed(1);  // the HUD applies the stored battle speed: times below are game seconds
    }
    void TearDown() override {
        // The scene name and the stage reference are held outside the fixture and would otherwise
        // still be set when the next test starts.
        cutscenes::RN_Mgr::_Instance().setSceneName("");
        battle::BattleStage::battleStage.reset();
    }
    void setParty() {
        // Replaces the whole sheet from `party`. A test that changes `party` has to call this
        // again before begin(), because the tutorial reads the party during its set-up.
        shell::AutoXmlParser::Instance->xmlData["tutodata"] =
            shelltest::sheetOf({"icharacterindex", "iarms", "iarmor", "iskill1", "iskill2"}, party);
    }

    // The box path is set between adding the component and its first frame, so it is in place when
    // the set-up runs. After that one frame the borrowed party and the round list are ready, while
    // the first map may still be loading.
    void begin() {
        tutorialObject = f.loop.create("BattleTutorial");
        tutorial = tutorialObject->addComponent<BattleTutorialControll>();
        tutorial->textBox = "QD/Prefab/TestBox";
        f.loop.step();
    }
    // Turns seconds into frames at 60 a second. The cast cuts off the fraction, so adding 0.5
    // rounds to the nearest frame: 0.03 s is 1.8 frames and becomes 2. Zero seconds gives no
    // frame, so the checks follow directly on the event.
    void run(double seconds) { f.loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    // Until the round's map has loaded and its set-up has started.
    void untilRound(int round) {
        // The round's log line is the signal, so a change to its wording would make this wait run
        // out after 600 frames, or 10 s. The colon keeps round 1 from matching a number such as
        // 10.
        ASSERT_TRUE(f.loop.stepUntil(
            [&] { return engine::log::capturedContains("battle round " + std::to_string(round) + ":"); }, 600));
    }
    void nextRound(int round) {
        // The HUD decides which map comes next; the argument is just the round number to wait for
        // and has to agree with it.
        f.hud->NextMapLoad();
        untilRound(round);
    }
    // A finger down for one frame and up in the next.
    void touch() {
        // Costs two frames, which pass before a table row's settling time begins.
        f.loop.world().input().pressPointer(0, {5, 5});
        f.loop.step();
        f.loop.world().input().releasePointer(0, {5, 5});
        f.loop.step();
    }
    void click(const std::string& path) {
        // Calls the handlers directly, without a pointer or the TouchArea, so a click works even
        // on an icon whose collider is off. Whether the player could press it is tested separately
        // with colliderOn.
        engine::ui::callAll(f.root->transform()->find(path)->gameObject()->getComponent<engine::ui::Button>()->onClick());
    }
    Transform* at(const std::string& path) const { return f.root->transform()->find(path); }
    bool colliderOn(const std::string& path) const {
        return at(path)->gameObject()->getComponent<engine::ui::TouchArea>()->enabled();
    }
    bool hasHandler(const std::string& path, const std::string& method) const {
        for (const auto& h : at(path)->gameObject()->getComponent<engine::ui::Button>()->onClick())
            if (h.method == method && h.target.get() == tutorialObject) return true;
        return false;
    }
    std::string talk() const {
        // No box and an empty box both give "", which lets a test ask before any text has been
        // shown. speaker() has no such fallback and needs the box to exist.
        Transform* box = tutorial->tempTextBox.get();
        Transform* t = box ? box->find("BubbleSprite/TalkLabel") : nullptr;
        return t ? t->gameObject()->getComponent<engine::ui::Label>()->text() : "";
    }
    std::string speaker() const {
        return tutorial->tempTextBox->find("BubbleSprite/NameLabel")->gameObject()->getComponent<engine::ui::Label>()->text();
    }
    std::string floating() const {
        GameObject* g = tutorial->textGo();
        // A label that is missing or inactive reads as "", so one that has been closed counts as
        // no label.
        return g && g->activeSelf() ? g->transform()->find("Label")->gameObject()->getComponent<engine::ui::Label>()->text() : "";
    }
    // Looks the model up anew on each call, because every round map brings its own models; a
    // pointer kept from an earlier round would be stale.
    engine::Vec3 model(const std::string& name) const { return GameObject::find(name)->transform()->position(); }
};

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------

TEST_F(TutorialBattle, SetUpPlaysTheMissionRoundsWithTenCoinsAndStartsRoundOneAfterItsMapLoads) {
    begin();
    EXPECT_TRUE(BattleTutorialControll::isBattleTutorial);
    EXPECT_EQ(BattleTutorialControll::my.get(), tutorial);
    // -1 means that no step is running; the touch gate refuses touches in that state.
    EXPECT_EQ(tutorial->CurBattleTutorialStep, -1);
    EXPECT_EQ(f.hud->roundIndexList, (std::vector<std::string>{"1001", "1002", "1003"}));  // "-1" cells left out
    // One entry for each round kept, not for each of the five cells in the sheet.
    EXPECT_EQ(f.hud->roundCoins, (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(f.hud->stageType, battle::STAGETYPE::STORY);
    EXPECT_EQ(f.hud->curRound, 1);
    untilRound(1);
    EXPECT_EQ(f.loop.world().activeScene()->name(), "MapA");
    // The controller lives on over the map loads; round 1's load changes no step and sends nothing.
    EXPECT_EQ(BattleTutorialControll::my.get(), tutorial);
    // Zero in round 1, whereas the step table expects 1 after the loads of rounds 2 and 3.
    EXPECT_EQ(GameObject::find("BattleMapRoot")->getComponent<SetUpProbe>()->calls, 0);
    EXPECT_EQ(tutorial->CurBattleTutorialStep, -1);
    // Set-up has closed the three hero icons and six skill icons; the steps open them one at a
    // time when the player is meant to press them.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(colliderOn("UI Root/BattleUI/CharInfoIcon1100/CharIcon" + std::to_string(i) + "/Back"));
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(colliderOn("UI Root/BattleUI/SkillInfoIcon1300/SkillIcon" + std::to_string(i) + "/Skill"));
    EXPECT_TRUE(colliderOn("UI Root/BattleUI/SkillInfoIcon1300/Tuto_Label01/Skill"));
    // The handler is attached from the start although the collider is off; the touch at step 4
    // merely has to open the icon.
    EXPECT_TRUE(hasHandler("UI Root/BattleUI/SkillInfoIcon1300/SkillIcon4/Skill", "touch"));
}

// One table row per "tutodata" row: the hero, its two items and the formation cell 3r + 1.
TEST_F(TutorialBattle, TheTemporaryPartyIsBuiltRowByRowAndAFourthRowIsLeftOut) {
    // Row 3 would need cell 3 * 3 + 1 = 10, but the formation has the nine cells 0 to 8.
    party.push_back({"3", "99021003", "99031003", "99060002", "99060001"});
    setParty();
    begin();
    auto& info = *f.info;
    ASSERT_EQ(info.charList.size(), 3u);
    EXPECT_TRUE(engine::log::capturedContains("\"tutodata\" row 3 has no formation cell"));
    // Cells 1, 4 and 7 hold the heroes' places in the list counted from 1; 0 is an empty cell.
    EXPECT_EQ(info.battlePosition, (std::vector<int>{0, 1, 0, 0, 2, 0, 0, 3, 0}));
    EXPECT_EQ(info.hasMonster.size(), 15u);
    for (const auto& m : info.hasMonster) EXPECT_EQ(m, nullptr);
    ASSERT_EQ(info.hasItem.size(), 6u);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const auto& row = party[static_cast<size_t>(r)];
        const shell::Char& hero = info.charList[static_cast<size_t>(r)];
        // The sheet counts heroes from 0 and the character record from 1, so "0" becomes 1.
        EXPECT_EQ(hero.charIndex, std::stoi(row[0]) + 1);
        EXPECT_EQ(hero.level, 20);
        EXPECT_EQ(hero.skillSet, (std::array<int, 5>{std::stoi(row[3]), std::stoi(row[4]), 0, 0, 0}));
        // Two keys for each hero, the even one for the weapon and the odd one for the armour: row
        // 1 has itme:2 and itme:3. The prefix must be spelled exactly as here, because the keys
        // are compared as text.
        const std::string weapon = "itme:" + std::to_string(2 * r), armour = "itme:" + std::to_string(2 * r + 1);
        EXPECT_EQ(hero.itemEquip, (shell::Char::Keys{weapon, armour, "", "", ""}));
        EXPECT_EQ(hero.follwerIndex, shell::Char::Keys{});
        for (const auto& [key, data] : {std::pair{weapon, row[1]}, std::pair{armour, row[2]}}) {
            // The class sort placed the items and keyed the device record's slots by them.
            ASSERT_TRUE(f.record->invenItemIndexDic.count(key)) << key;
            // Found through the slot map and not by a fixed position, because the class sort may
            // have placed the items in another order.
            const auto& item = info.hasItem[static_cast<size_t>(f.record->invenItemIndexDic.at(key))];
            ASSERT_TRUE(item);
            EXPECT_EQ(item->i_key, key);
            EXPECT_EQ(std::to_string(item->dataindex), data);
            EXPECT_EQ(item->evolution, 0);
            EXPECT_EQ(item->useCharIndex, 0);
        }
    }
    // The real party waits in the saved lists.
    EXPECT_EQ(tutorial->tempMyItemList, (std::vector<std::shared_ptr<shell::Item>>{realWeapon}));
    EXPECT_EQ(tutorial->tempMyFollwerList, (std::vector<std::shared_ptr<shell::Monster>>{realFollower}));
    EXPECT_EQ(tutorial->tempMyCharList.data(), realHeroes);
    EXPECT_EQ(tutorial->tempMyBattlePosition, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

// ---- the touch gate ----------------------------------------------------------------------------

TEST_F(TutorialBattle, TheTouchGateTestsItsConditionsInOrderAndKeepsTheTimeFromTheFourth) {
    begin();
    untilRound(1);
    tutorial->nextBattleTutoral();  // builds the box (round 1 starts at once)
    ASSERT_TRUE(tutorial->tempTextBoxSprite);
    // One gap is 0.5 s in the gate's ticks. Times below are written in gaps, so the rows do not
    // depend on the tick length.
    constexpr int64_t kGap = BattleTutorialControll::kTouchGapTicks;
    struct Case {
        const char* what;
        int step;
        bool typing, held, boxShown;
        int handled;  // tempInt before
        int64_t last, now;
        bool counts;
        int64_t lastAfter;
        int handledAfter;
    };
    // Each refused row meets the conditions of the rows before it and fails on its own, which
    // fixes the order of the tests. The time test is strict: 19 / 2 gaps against 10 leaves 0.25 s
    // and is refused, and so is a difference of exactly one gap. From the hidden box on, the time
    // is stored even when the touch is refused, so such a touch starts a new gap.
    const std::vector<Case> cases{
        {"no step", -1, false, true, true, 0, 0, 10 * kGap, false, 0, 0},
        {"typing", 2, true, true, true, 0, 0, 10 * kGap, false, 0, 0},
        {"nothing held", 2, false, false, true, 0, 0, 10 * kGap, false, 0, 0},
        {"within 0.5 s", 2, false, true, true, 0, 19 * kGap / 2, 10 * kGap, false, 19 * kGap / 2, 0},
        {"exactly 0.5 s", 2, false, true, true, 0, 9 * kGap, 10 * kGap, false, 9 * kGap, 0},
        {"box hidden, time kept", 2, false, true, false, 0, 0, 10 * kGap, false, 10 * kGap, 0},
        {"step already handled, time kept", 2, false, true, true, 2, 0, 10 * kGap, false, 10 * kGap, 2},
        {"accepted", 3, false, true, true, 2, 0, 10 * kGap, true, 10 * kGap, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every field the gate reads is set anew, so no case depends on what the one before it
        // left behind.
        tutorial->CurBattleTutorialStep = c.step;
        tutorial->isTextBoxIng = c.typing;
        tutorial->tempInt = c.handled;
        tutorial->lastTouchTime = c.last;
        tutorial->tempTextBoxSprite->gameObject()->setActive(c.boxShown);
        // The held state and the time are passed in, so no real pointer or waiting is needed. Just
        // the accepted case moves tempInt, from 2 to its step 3, which is what refuses a second
        // touch in the same step.
        EXPECT_EQ(tutorial->touchGate(c.held, c.now), c.counts);
        EXPECT_EQ(tutorial->lastTouchTime, c.lastAfter);
        EXPECT_EQ(tutorial->tempInt, c.handledAfter);
    }
    tutorial->isTextBoxIng = false;
    tutorial->tempTextBoxSprite->gameObject()->setActive(true);
    tutorial->CurBattleTutorialStep = -1;
}

// ---- the step table ----------------------------------------------------------------------------

// Rounds 2 and 3 as the player plays them, one event a row: after each event and its settling time
// the step, the box's text and the floating label are as the row says (a row of the box or of the
// labels, -1 for no floating label); `check` looks at the icons and the markers at that moment.
TEST_F(TutorialBattle, RoundsTwoAndThreeRunTheStepTable) {
    begin();
    untilRound(1);
    tutorial->nextBattleTutoral();  // a round 1 arrival: the box is made, the round starts
    ASSERT_TRUE(battle::BattleStage::battleStage);
    EXPECT_TRUE(battle::BattleStage::battleStage->isStart);
    touch();  // round 1 ignores touches
    EXPECT_EQ(tutorial->CurBattleTutorialStep, -1);
    Transform* box = tutorial->tempTextBox.get();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), at("UI Root/BattleUIParent"));

    // The two clicks run the icons' button handlers; SkillEnd, Tower and PopupClose are messages
    // sent by name; Arrive calls the controller directly; Wait lets time pass and nothing else.
    enum class Event { Round, Arrive, Touch, ClickSkill, SkillEnd, Tower, ClickHero, PopupClose, Wait };
    const std::string skill4 = "UI Root/BattleUI/SkillInfoIcon1300/SkillIcon4";
    const std::string hero1 = "UI Root/BattleUI/CharInfoIcon1100/CharIcon1";
    struct Row {
        const char* what;
        Event event;
        // Seconds to run after the event and before the checks. They add up over the rows: row 0's
        // delay of 0.4 s ends during the Wait row, after 0.3 + 0.2 s.
        double settle;
        int step;
        int boxRow;    // the row the box shows (-1: empty)
        int labelRow;  // the floating label's row (-1: none)
        std::function<void()> check;
    };
    // One continuous play-through, so each row starts from the state the previous one left, and
    // changing one settling time shifts the moments of the later rows. From step 11 on the box
    // keeps row 8 while the hints move to the floating label, rows 9 to 13.
    const std::vector<Row> table{
        {"round 2 loads", Event::Round, 0, 0, -1, -1,
         [&] { EXPECT_EQ(GameObject::find("BattleMapRoot")->getComponent<SetUpProbe>()->calls, 1); }},
        {"first arrival", Event::Arrive, 0, 1, -1, -1, nullptr},
        {"second arrival changes nothing", Event::Arrive, 0.3, 1, -1, -1, nullptr},
        {"row 0 after 0.4 s", Event::Wait, 0.2, 1, -1, -1, [&] { EXPECT_TRUE(tutorial->isTextBoxIng); }},
        {"row 0 typed, its fade-in adds 1", Event::Wait, 1.6, 2, 0, -1,
         [&] {
             EXPECT_EQ(speaker(), "Mira");  // speaker 0, named "마이어스": the player's nickname
             // With the hero at (-4, 0, 0) the box stands at (-1.7, 2.6, 0).
             EXPECT_EQ(box->position(), model("13011005") + engine::Vec3(2.3f, 2.6f, 0));
             EXPECT_FLOAT_EQ(tutorial->tempTextBoxSprite->color().a, 1.0f);
         }},
        {"touch at 2", Event::Touch, 3.0, 3, 1, -1, [&] { EXPECT_EQ(speaker(), "speaker1"); }},
        {"touch at 3", Event::Touch, 3.0, 4, 2, -1, [&] { EXPECT_FALSE(colliderOn(skill4 + "/Skill")); }},
        {"touch at 4", Event::Touch, 1.2, 4, 2, 3,
         [&] {
             // The step stays at 4: this touch opens the skill icon and shows its marker. Another
             // touch does not move it on; that takes the skill press and then the skillEnd
             // message.
             EXPECT_TRUE(colliderOn(skill4 + "/Skill"));
             EXPECT_TRUE(at(skill4 + "/TG")->gameObject()->activeSelf());
         }},
        {"touch at 4 again", Event::Touch, 0.5, 4, 2, 3, nullptr},
        {"skill button", Event::ClickSkill, 0, 4, 2, -1,
         [&] {
             // The press takes back what opened the icon: collider, handler and marker. A second
             // press can no longer reach the tutorial.
             EXPECT_FALSE(colliderOn(skill4 + "/Skill"));
             EXPECT_FALSE(hasHandler(skill4 + "/Skill", "touch"));
             EXPECT_FALSE(at(skill4 + "/TG")->gameObject()->activeSelf());
             GameObject* marker = GameObject::find("SkillTG");
             ASSERT_TRUE(marker);
             EXPECT_EQ(marker->transform()->parent(), at("UI Root/BattleUIParent"));
             // One unit above the hero, at (-4, 1, 0).
             EXPECT_EQ(marker->transform()->position(), model("13011005") + engine::Vec3(0, 1, 0));
         }},
        {"the skill goes off", Event::SkillEnd, 2.5, 5, 2, -1, nullptr},
        {"touch while row 5 waits", Event::Touch, 0, 5, 2, -1, nullptr},
        {"row 5 after 3 s, fade-in", Event::Wait, 2.5, 6, 5, -1, nullptr},
        {"touch at 6 starts round 2", Event::Touch, 1.2, 7, 5, -1,
         [&] { EXPECT_TRUE(battle::BattleStage::battleStage->isStart); }},
        {"touch at 7", Event::Touch, 0.6, 7, 5, -1, nullptr},
        {"round 3 loads", Event::Round, 0, 7, 5, -1,
         [&] {
             // This is the new map's probe, so 1 means one message for round 3 and not a total
             // over the rounds.
             EXPECT_EQ(GameObject::find("BattleMapRoot")->getComponent<SetUpProbe>()->calls, 1);
             // The start flag seen in round 2 belonged to the previous map's stage; the new stage
             // is still waiting.
             EXPECT_FALSE(battle::BattleStage::battleStage->isStart);
         }},
        {"first arrival: row 6 at once", Event::Arrive, 2.0, 9, 6, -1, nullptr},
        {"touch at 9", Event::Touch, 3.0, 10, 7, -1, nullptr},
        {"touch at 10", Event::Touch, 3.0, 11, 8, -1, nullptr},
        {"tower at 11 does nothing", Event::Tower, 0, 11, 8, -1, nullptr},
        {"touch at 11", Event::Touch, 1.2, 11, 8, 9,
         [&] {
             // The hero icon remains closed here; it opens after the tower has been touched at
             // steps 12 and 14.
             EXPECT_FALSE(colliderOn(hero1 + "/Back"));
             EXPECT_FALSE(at(hero1 + "/TG")->gameObject()->activeSelf());
             GameObject* marker = GameObject::find("Tower1TG");
             ASSERT_TRUE(marker);
             // Two units above the tower, at (6.5, 2, 0).
             EXPECT_EQ(marker->transform()->position(), model("castleweapon1") + engine::Vec3(0, 2, 0));
         }},
        {"1.8 s after the touch", Event::Wait, 0.7, 12, 8, 9, nullptr},
        {"touch at 12", Event::Touch, 0.6, 12, 8, 9, nullptr},
        {"tower at 12", Event::Tower, 0, 13, 8, 10, nullptr},
        {"touch at 13", Event::Touch, 0.6, 14, 8, 11, nullptr},
        {"tower at 14", Event::Tower, 0, 15, 8, 12,
         [&] {
             // The hero icon answers through touch2, not the touch handler of the skill icons, so
             // each kind of press has its own method in the controller.
             EXPECT_TRUE(colliderOn(hero1 + "/Back"));
             EXPECT_TRUE(hasHandler(hero1 + "/Back", "touch2"));
             EXPECT_TRUE(at(hero1 + "/TG")->gameObject()->activeSelf());
         }},
        {"Tower1TG gone", Event::Wait, 0.1, 15, 8, 12, [&] { EXPECT_FALSE(GameObject::find("Tower1TG")); }},
        {"tower at 15 does nothing", Event::Tower, 0, 15, 8, 12, nullptr},
        {"hero icon", Event::ClickHero, 0, 16, 8, 13,
         [&] {
             EXPECT_FALSE(colliderOn(hero1 + "/Back"));
             EXPECT_FALSE(hasHandler(hero1 + "/Back", "touch2"));
             EXPECT_FALSE(at(hero1 + "/TG")->gameObject()->activeSelf());
             // A second marker with its own name at the same place; Tower1TG had already gone one
             // row after the tower was touched at step 14.
             GameObject* marker = GameObject::find("TowerTG");
             ASSERT_TRUE(marker);
             EXPECT_EQ(marker->transform()->position(), model("castleweapon1") + engine::Vec3(0, 2, 0));
         }},
        {"touch at 16", Event::Touch, 0.6, 16, 8, 13, nullptr},
        {"the HUD closes the label", Event::PopupClose, 0, 16, 8, -1, nullptr},
    };
    // Round 1 is loaded before the table starts, so the first Round event raises this to 2 and the
    // next one to 3.
    int round = 1;
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        switch (row.event) {
        case Event::Round: nextRound(++round); break;
        case Event::Arrive: tutorial->nextBattleTutoral(); break;
        case Event::Touch: touch(); break;
        case Event::ClickSkill: click(skill4 + "/Skill"); break;
        case Event::SkillEnd: GameObject::find("BattleTutorial")->sendMessage("skillEnd"); break;
        case Event::Tower: tutorialObject->sendMessage("touchTower"); break;
        case Event::ClickHero: click(hero1 + "/Back"); break;
        case Event::PopupClose: tutorialObject->sendMessage("publicPopupClose"); break;
        case Event::Wait: break;
        }
        // The common checks and the row's own check come after the settling time, so both describe
        // the same moment.
        run(row.settle);
        EXPECT_EQ(tutorial->CurBattleTutorialStep, row.step);
        EXPECT_EQ(talk(), row.boxRow < 0 ? "" : rowText(row.boxRow));
        EXPECT_EQ(floating(), row.labelRow < 0 ? "" : rowText(row.labelRow));
        if (row.check) row.check();
    }
}

// A text is typed one character each 0.05 s after 0.7 s, up to L - 2 characters, then whole; a
// typed part ending in a backslash shows "\n".
TEST_F(TutorialBattle, TheTypewriterShowsLineBreaksAndShortTextsWhole) {
    begin();
    untilRound(1);
    tutorial->nextBattleTutoral();
    struct Case {
        std::string text;
        // Times count from the start of the text, not from the previous entry; the loop below runs
        // the differences.
        std::vector<std::pair<double, std::string>> shown;  // seconds after the start, label text
    };
    // The first text has four characters, so L - 2 = 2 are typed: the first at 0.7 s, and at 0.75
    // s the part ending in the backslash, shown with an n after it. The whole text follows at 0.8
    // s. Lengths are in characters, although a Korean letter takes several bytes. The one-letter
    // text has nothing to type and appears whole at 0.7 s.
    const std::vector<Case> cases{
        {"가\\나다", {{0.69, ""}, {0.72, "가"}, {0.77, "가\\n"}, {0.82, "가\\나다"}}},
        {"a", {{0.69, ""}, {0.72, "a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tutorial->TextViewOn(1, "x", c.text, "");
        double t = 0;
        for (const auto& [when, text] : c.shown) {
            // Rounded to frames, the first text's checks fall on frames 41, 43, 46 and 49. The
            // first character is due at 0.7 s, or frame 42, so the first two checks stand on
            // either side of it.
            run(when - t);
            t = when;
            EXPECT_EQ(talk(), text) << when;
        }
        // Leaves time for the text to finish and clear its typing flag before the next case starts
        // another.
        run(1.0);
        EXPECT_FALSE(tutorial->isTextBoxIng);
        EXPECT_EQ(talk(), c.text);
    }
}

// ---- the end and the hand-over ---------------------------------------------------------------

TEST_F(TutorialBattle, TheEndPlaysTheClosingSceneAndTheHandOverPutsTheRealPartyBack) {
    begin();
    untilRound(1);
    // Shows that the borrowed party is in place; otherwise the later checks for the real one would
    // pass without any exchange.
    ASSERT_NE(f.info->charList.data(), realHeroes);
    // 16 is the last step the step table reaches.
    tutorial->CurBattleTutorialStep = 16;
    tutorialObject->sendMessage("battleEndEvent");
    EXPECT_EQ(tutorial->CurBattleTutorialStep, -1);
    make("UI Root/UI Camera/Start")->setActive(true);
    // The two runs bracket the change: the object is still on 3.4 s after the end event and off at
    // 3.6 s, when the closing scene has been named.
    run(3.4);
    EXPECT_TRUE(at("UI Root/UI Camera/Start")->gameObject()->activeSelf());
    run(0.2);
    EXPECT_FALSE(at("UI Root/UI Camera/Start")->gameObject()->activeSelf());
    EXPECT_EQ(cutscenes::RN_Mgr::_Instance().SceneName(), "D_88020099");
    // The tutorial flag outlasts the fight and falls when the cut-scene ends, so the borrowed
    // party is still in use until then.
    EXPECT_TRUE(BattleTutorialControll::isBattleTutorial);
    // The cut-scene ends.
    cutscenes::RN_Mgr::_Instance().DirNextScene();
    // No frame runs between the scene's end and these checks, so the hand-over is complete when
    // DirNextScene returns.
    EXPECT_FALSE(BattleTutorialControll::isBattleTutorial);
    EXPECT_EQ(f.info->charList.data(), realHeroes);
    EXPECT_EQ(f.info->hasItem, (std::vector<std::shared_ptr<shell::Item>>{realWeapon}));
    EXPECT_EQ(f.info->hasMonster, (std::vector<std::shared_ptr<shell::Monster>>{realFollower}));
    EXPECT_EQ(f.info->battlePosition, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
    // The class sort keyed the slots by the borrowed items; the real keys come back.
    EXPECT_EQ(f.record->invenItemIndexDic, realItemSlots);
    EXPECT_EQ(f.record->invenMonIndexDic, realFollowerSlots);
    EXPECT_TRUE(colliderOn("UI Root/BattleUI/CharInfoIcon1100/CharIcon2/Back"));
    EXPECT_TRUE(colliderOn("UI Root/BattleUI/SkillInfoIcon1300/SkillIcon4/Skill"));
    EXPECT_FALSE(hasHandler("UI Root/BattleUI/SkillInfoIcon1300/SkillIcon4/Skill", "touch"));
    // The controller's object lasts until the next frame; afterwards neither a search by name nor
    // the static reference finds it.
    f.loop.step();
    EXPECT_FALSE(GameObject::find("BattleTutorial"));
    EXPECT_FALSE(BattleTutorialControll::my);
    // Unsubscribed: a later load does not reach it.
    f.hud->curRound = 2;
    // Raises the load event by hand, with the HUD set to round 2, a round whose load the tutorial
    // reacts to. Nothing is asserted: the test passes when the call returns without having touched
    // the destroyed controller.
    f.loop.world().sceneLoaded().invoke("MapB", 0);
}

// A lost round: the defeat panel shows while the flag is set; the real party comes back, nothing is
// recorded and the tutorial battle's scene loads again.
TEST_F(TutorialBattle, ALostRoundPutsTheRealPartyBackAndStartsTheTutorialBattleAgain) {
    // Made inactive before the tutorial starts, so the round does not count as lost from the first
    // frame.
    GameObject* defeat = make("UI Root/BattleUI/BattleResult5100/Defeat", false);
    begin();
    untilRound(1);
    f.hud->gameObject()->setActive(true);
    // The panel's parents are switched on as well, so that it is really shown and not just flagged
    // active under a hidden parent.
    at("UI Root/BattleUI/BattleResult5100")->gameObject()->setActive(true);
    defeat->setActive(true);
    // One frame is enough for the controller to notice the panel, hide it and give the party back.
    f.loop.step();
    EXPECT_FALSE(BattleTutorialControll::isBattleTutorial);
    EXPECT_FALSE(defeat->activeSelf());
    EXPECT_EQ(f.info->charList.data(), realHeroes);
    EXPECT_EQ(f.info->hasItem, (std::vector<std::shared_ptr<shell::Item>>{realWeapon}));
    EXPECT_EQ(f.record->invenItemIndexDic, realItemSlots);
    EXPECT_TRUE(colliderOn("UI Root/BattleUI/CharInfoIcon1100/CharIcon1/Back"));
    EXPECT_TRUE(engine::log::capturedContains("tutorial battle: a round is lost"));
    for (const auto& request : HudFixture::sent()) EXPECT_EQ(request.path.find("tutorial"), std::string::npos) << request.path;
    // An ASSERT because the next line reads through the pending load. Both come before the next
    // step, while the load is still waiting to be carried out.
    ASSERT_TRUE(shell::LevelLoader::My()->pending());
    EXPECT_EQ(shell::LevelLoader::My()->pending()->sceneName(), "TutorialBattleScene");
    f.loop.step();
    EXPECT_FALSE(BattleTutorialControll::my);
}

// Registers the name by which the map scenes ask for this component; without it the "SetUpProbe"
// entry in mapScene would have no type to create.
ENGINE_COMPONENT_NAMED(SetUpProbe, "SetUpProbe")

}  // namespace tests

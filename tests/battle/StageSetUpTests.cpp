// The round set-up on a hand-made map: heroes from the formation with their followers, the round
// row's enemy slots and towers, the HUD bindings and timer, the position table, and timed waves
// released by the round clock. Units are recording participants from the battle unit pool.
#include "RecordingHudLink.h"
#include "TestParticipant.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "battle/FollowerParamInfo.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Random.h"
#include "engine/anim/Animation.h"
#include "shell/AutoXmlParser.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/SheetFixture.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "tutorials/BattleTutorialControll.h"
#include "worldmap/StageSelect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using battle::BattleStage;
using battle::CharUnit;
using engine::Vec3;

namespace tests {

// A unit that writes down the set-up messages it is sent; its hero set-up records `heroHp`.
class StageProbe : public TestParticipant {
public:
    static void describe(engine::TypeInfo<StageProbe>& t);
    // A function-local static shared by all probes, so it outlives a single test; SetUp puts it
    // back to 1000.
    static int& heroHp() {
        static int hp = 1000;
        return hp;
    }
    // Besides recording the call, this writes the hero's hp into the stage's shared table under
    // the hero number. A later round that skips this call therefore leaves whatever hp the table
    // already held, which is how a hero with 0 hp stays at 0.
    void charParametersSet(int c) {
        calls.push_back("charParametersSet " + std::to_string(c));
        BattleStage::HeroHpSet()[c] = heroHp();
    }
    void weaponSet(std::string w) { calls.push_back("weaponSet " + w); }
    void weaponRemove() { calls.push_back("weaponRemove"); }
    // The upgrade rate is cut to three characters so the text can be compared exactly: 0.5 prints
    // as "0.500000" and is recorded as "0.5".
    void followerParameterSet(battle::FollowerParamInfo f) {
        calls.push_back("followerParameterSet " + f.Name() + " " + std::to_string(f.Evo()).substr(0, 3));
    }
    void monsterParameterSet(std::string n) { calls.push_back("monsterParameterSet " + n); }
    void castleWeaponParameterSet(std::string n) { calls.push_back("castleWeaponParameterSet " + n); }
    void setRot() { calls.push_back("setRot"); }
    // Records the number of parameters and the second one, so the list must hold at least two
    // entries. The castle weapon test expects "setparam 14 45", where 45 is the "iattangle" cell
    // of the fixture row.
    void setparam(std::vector<std::string> p) { calls.push_back("setparam " + std::to_string(p.size()) + " " + p[1]); }
    void buffStart() { calls.push_back("buffStart"); }
    void hpSet() { calls.push_back("hpSet"); }
    void timeBattleStart() { calls.push_back("timeBattleStart"); }
};

// Registers the handlers under their plain names on top of those of TestParticipant. The recorded
// texts start with the same names, so a renamed handler has to be changed here, in its recording
// and in the expectations.
void StageProbe::describe(engine::TypeInfo<StageProbe>& t) {
    t.base<TestParticipant>();
    t.method("charParametersSet", &StageProbe::charParametersSet);
    t.method("weaponSet", &StageProbe::weaponSet);
    t.method("weaponRemove", &StageProbe::weaponRemove);
    t.method("followerParameterSet", &StageProbe::followerParameterSet);
    t.method("monsterParameterSet", &StageProbe::monsterParameterSet);
    t.method("castleWeaponParameterSet", &StageProbe::castleWeaponParameterSet);
    t.method("setRot", &StageProbe::setRot);
    t.method("setparam", &StageProbe::setparam);
    t.method("buffStart", &StageProbe::buffStart);
    t.method("hpSet", &StageProbe::hpSet);
    t.method("timeBattleStart", &StageProbe::timeBattleStart);
}

}  // namespace tests

// The explicit name leaves out the namespace, because the unit templates ask for a component of
// type "StageProbe".
ENGINE_COMPONENT_NAMED(tests::StageProbe, "StageProbe")

namespace tests {

namespace {

// Builds the header of the round sheet: the index, three columns for each of 12 slots and five
// tower columns, 42 in all. roundRow writes its cells in this same order, so the two functions
// must change together.
std::vector<std::string> roundColumns() {
    std::vector<std::string> c{"iroundindex"};
    for (int s = 1; s <= 12; ++s) {
        // Two digits and the terminating null just fit, which holds for slots up to 99. Slot 1
        // gives "iposition101", "inumber101" and "itime101".
        char nn[3];
        std::snprintf(nn, sizeof nn, "%02d", s);
        c.push_back(std::string("iposition1") + nn);
        c.push_back(std::string("inumber1") + nn);
        c.push_back(std::string("itime1") + nn);
    }
    for (int j = 1; j <= 5; ++j) c.push_back("ibarricade70" + std::to_string(j));
    return c;
}

// One round row: slot entries as (code, count, time); slots not given are empty; towers.
std::vector<std::string> roundRow(const std::string& id, std::vector<std::vector<std::string>> slots,
                                  std::vector<std::string> towers) {
    // Cells are appended without a check, so each given slot must have exactly three entries; a
    // shorter one would shift all later cells under the wrong columns. The result has 1 + 36 + 5 =
    // 42 cells, matching roundColumns.
    std::vector<std::string> row{id};
    for (size_t s = 0; s < 12; ++s) {
        auto cells = s < slots.size() ? slots[s] : std::vector<std::string>{"-1", "0", "0"};
        row.insert(row.end(), cells.begin(), cells.end());
    }
    // Pads the towers with "-1" for no tower, and would cut a list longer than five.
    towers.resize(5, "-1");
    row.insert(row.end(), towers.begin(), towers.end());
    return row;
}

// A printf format: SetUp fills the single %s with the template name, so any other percent sign
// added to this JSON would have to be doubled.
const char* kUnitTemplate = R"({"name": "%s", "components": [{"type": "StageProbe"}]})";

class StageSetUp : public ::testing::Test {
protected:
    // Clears the static state that outlives a test, then writes the prefabs and tables, and
    // creates the asset and unit managers last. A test may still change the HUD link, the tables
    // or the templates before it calls map(), since the set-up reads them from there on.
    void SetUp() override {
        engine::log::clearCaptured();
        CharUnit::charUnitClear();
        BattleStage::HeroHpSet().clear();
        StageProbe::heroHp() = 1000;
        // Selects the stage row "1001" below, whose time gauge of 200 becomes the HUD's maximum
        // time.
        hud.launchValue.form["s_idx"] = "1001";
        loop.world().tags().addTag("My");
        loop.world().tags().addTag("Enumy");
        for (const char* name : {"13011001", "14000001", "12000001", "12000002", "19000001"}) {
            char text[160];
            std::snprintf(text, sizeof text, kUnitTemplate, name);
            // The fourth character tells the hero from the rest: "13011001" has '1' there, while
            // "14000001", "12000001" and "19000001" have '0'.
            const bool hero = name[3] == '1';  // heroes of number 1 sit in their own folder
            loop.writeContent(std::string("Resources/QD/Prefab/") + (hero ? "Player/" : "") + name + ".prefab", text);
        }
        loop.writeContent("Resources/QD/Buff.prefab", R"({"name": "Buff"})");
        auto& store = shelltest::tableStore(loop);
        // Item 20001 leads to image 2001, which reaches the unit padded to eight digits as
        // "weaponSet 00002001".
        store.xmlData["arms"] = shelltest::sheetOf({"iitemdataindex", "iimageindex1", "iattrange"}, {{"20001", "2001", "4"}});
        store.xmlData["armor"] = shelltest::sheetOf({"iitemdataindex", "iimageindex"}, {{"30001", "1001"}});
        // The image index names the prefab to spawn, so follower 11000001 appears as an object
        // called "14000001".
        store.xmlData["follower"] = shelltest::sheetOf({"idataindex", "iimageindex"}, {{"11000001", "14000001"}});
        store.xmlData["normalmob"] = shelltest::sheetOf({"idataindex", "iimageindex"},
                                                        {{"12000001", "12000001"}, {"12000002", "12000002"}});
        store.xmlData["ecastleweapon"] = shelltest::sheetOf(
            {"idataindex", "iimageindex", "iattangle", "iattrange", "pbuff", "itype1", "pnerf", "itype2"},
            {{"10090001", "19000001", "45", "6", "-1", "0", "-1", "0"}});
        // The star marks are sent to the HUD as fractions of the gauge: 50 / 200 = 0.25, 100 / 200
        // = 0.5 and 150 / 200 = 0.75.
        store.xmlData["morvanestagesetup"] = shelltest::sheetOf({"istageindex", "itimegauge", "itime1", "itime2", "itime3"},
                                                                {{"1001", "200", "50", "100", "150"}});
        // Row "1001" covers the slot cases: slot 1 spawns at once, slots 2 and 4 share time 5,
        // slot 5 waits until 20, and slot 7 is a castle weapon with a negative time. Slot 3 has
        // code "-1" with a count of 1, which shows that the code alone makes a slot empty. Row
        // "1002" puts a code missing from "normalmob" between two good ones.
        store.xmlData["morvaneround"] = shelltest::sheetOf(
            roundColumns(),
            {roundRow("1001", {{"12000001", "2", "0"}, {"12000002", "1", "5"}, {"-1", "1", "0"}, {"12000002", "1", "5"},
                               {"12000001", "1", "20"}, {"-1", "0", "0"}, {"10090001", "1", "-3"}},
                      {"10090001"}),
             roundRow("1002", {{"12000001", "1", "0"}, {"12009999", "1", "0"}, {"12000002", "1", "0"}}, {})});

        player();
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        pool = loop.create("BattleUnitPool")->addComponent<battle::BattleUnitPoolManager>();
        loop.step();
    }
    // These are statics, so they would leak into the next test. A tutorial flag left on would keep
    // the next map waiting for a set-up that nobody starts.
    void TearDown() override {
        CharUnit::charUnitClear();
        shell::UserData::userInfo = nullptr;
        shell::UserData::userSaveData = nullptr;
        tutorials::BattleTutorialControll::isBattleTutorial = false;
    }

    // The hero template as a real unit: a legacy clip player on its root and a graph runner whose
    // graph holds "AttackRange" 1.5.
    void heroWithLegacyClips() {
        // The 1.5 is the range to recognise as untouched: a test that still reads it knows the
        // weapon did not overwrite the graph's own value.
        loop.writeContent("Resources/AI/Unit.fsm", R"({"name": "Unit",
            "parameters": [{"kind": "Float", "name": "AttackRange", "value": 1.5}],
            "states": [{"id": "any", "name": "Any", "kind": "AnyState"}, {"id": "idle", "name": "Idle", "default": true}]})");
        // Replaces the hero prefab written by SetUp, so this has to run before map() spawns the
        // hero.
        loop.writeContent("Resources/QD/Prefab/Player/13011001.prefab", R"({"name": "13011001", "components": [
            {"type": "Animation"}, {"type": "StateMachineBehaviour", "fields": {"stateMachine": "AI/Unit"}},
            {"type": "StageProbe"}]})");
    }
    static StateMachine::StateMachineBehaviour* runnerOf(engine::GameObject* g) {
        return g->getComponent<StateMachine::StateMachineBehaviour>();
    }
    // Follows the runner to its executing graph without null checks, so it works only on a unit
    // built from the template of heroWithLegacyClips that has already been set up.
    static float attackRange(engine::GameObject* g) {
        return *runnerOf(g)->executingStateMachine->GetPrameter("AttackRange")->Boxed().get<float>();
    }

    // One hero (number 1, skills 5 and none) in formation cell 2, with a weapon, an armour and a
    // follower of upgrade rate 0.5.
    void player() {
        // Builds the save data by hand. Equipment is linked in two hops: the hero holds a key such
        // as "item:w", the record maps the key to an inventory slot, and that slot holds the item.
        // Keys, slots and inventory entries must agree, as in "mon:1" to slot 2 to monster
        // 11000001.
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
        auto& info = *shell::UserData::userInfo;
        auto& record = *shell::UserData::userSaveData;
        shell::Char hero;
        hero.charIndex = 1;
        // The one real skill gives the first HUD icon slot 1, and the -1 after it shows up as slot
        // -2 on the second icon.
        hero.skillSet = {5, -1, -1, -1, -1};
        hero.itemEquip = {"item:w", "item:a", "", "", ""};
        hero.follwerIndex = {"", "mon:1", "", "", ""};
        info.charList = {hero};
        // The entry at index 1 holds hero number 1, which is formation cell 2 counted from one;
        // hence the unit key "U2" and the positions ending in "My2".
        info.battlePosition = {0, 1, 0, 0, 0, 0, 0, 0, 0};
        info.hasItem.assign(4, nullptr);
        info.hasItem[0] = std::make_shared<shell::Item>(20001, 0.0f, 1);
        info.hasItem[1] = std::make_shared<shell::Item>(30001, 0.0f, 1);
        info.hasMonster.assign(4, nullptr);
        info.hasMonster[2] = std::make_shared<shell::Monster>(11000001, 0.5f, 1);
        record.invenItemIndexDic["item:w"] = 0;
        record.invenItemIndexDic["item:a"] = 1;
        record.invenMonIndexDic["mon:1"] = 2;
    }

    // The map: positions at distinct points, one tower mount, and the controller.
    BattleStage* map() {
        // The root stays inactive while its children are made and is switched on after the
        // controller is added, so the controller starts with all the positions in place.
        engine::GameObject* root = loop.create("BattleMapRoot");
        root->setActive(false);
        engine::GameObject* pos = loop.create("BattlePos", root->transform());
        float x = 0;
        for (const char* kind : {"StartPos", "MovePos"}) {
            engine::GameObject* k = loop.create(kind, pos->transform());
            for (const char* side : {"My", "Enumy"}) {
                engine::GameObject* s = loop.create(side, k->transform());
                // Increments x before each use, so the 36 points run from 1 to 36 without repeats
                // and a wrong position cannot pass by coincidence. "StartPosMy2" lies at 2,
                // "MovePosMy2" at 20 and "MovePosEnumy1" at 28.
                for (int i = 1; i <= 9; ++i) loop.create(std::to_string(i), s->transform())->transform()->setPosition({x += 1, 0, 0});
            }
        }
        engine::GameObject* wp = loop.create("WP", loop.create("WeaponPos", pos->transform())->transform());
        loop.create("1", wp->transform());
        auto* stage = root->addComponent<BattleStage>();
        root->setActive(true);
        return stage;
    }
    // Frames of 1/60 s for that long.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    // Looks up kind, side and number joined into one key; an unknown key throws instead of adding
    // an entry.
    static Vec3 at(BattleStage* s, const std::string& key) { return s->StagePosDic().at(key)->position(); }
    // The cast is unchecked and relies on the unit templates here carrying a StageProbe. The key
    // must already be registered, so tests assert that first where the unit might be absent.
    StageProbe* unitOf(const std::string& key) { return static_cast<StageProbe*>(CharUnit::getCharUnit(key)->Char()); }
    static bool has(const std::vector<std::string>& calls, const std::string& c) {
        return std::find(calls.begin(), calls.end(), c) != calls.end();
    }

    // The loop is declared first and so destroyed last, after the HUD link. The pool pointer does
    // not own its component, which belongs to an object in the loop's world.
    engine::TestLoop loop;
    battle::BattleUnitPoolManager* pool = nullptr;
    RecordingHudLink hud;
};

TEST_F(StageSetUp, RoundOnePlacesTheHeroWithItsFollowerAndBindsTheHud) {
    BattleStage* stage = map();
    run(0.3);
    ASSERT_TRUE(CharUnit::getCharUnit("U2"));
    StageProbe* hero = unitOf("U2");
    EXPECT_EQ(hero->gameObject()->name(), "13011001");
    EXPECT_EQ(hero->transform()->position().x, at(stage, "StartPosMy2").x);
    EXPECT_FLOAT_EQ(hero->transform()->localEulerAngles().y, 90.0f);
    EXPECT_TRUE(has(hero->calls, "weaponSet 00002001"));
    EXPECT_TRUE(has(hero->calls, "charParametersSet 1"));
    // In the first round the hp comes from charParametersSet; hpSet is sent in later rounds, some
    // frames after placement.
    EXPECT_FALSE(has(hero->calls, "hpSet"));
    // Only one of the hero's five follower keys is filled, so the empty strings must not produce
    // units.
    ASSERT_EQ(CharUnit::getCharUnit("U2")->patDic.size(), 1u);
    auto* follower = static_cast<StageProbe*>(CharUnit::getCharUnit("U2")->patDic[0].get());
    EXPECT_EQ(follower->gameObject()->name(), "14000001");
    EXPECT_TRUE(has(follower->calls, "followerParameterSet 11000001 0.5"));
    EXPECT_EQ(hero->moveTarget.x, at(stage, "MovePosMy2").x);

    // The whole list is compared, so an extra HUD call or a changed order fails as well as a
    // missing one.
    const std::vector<std::string> expected{
        "setFilter",
        "setSkillUnit SkillIcon1 13011001 hero 1 slot 1 of 1 at 0",
        "setSkillUnit SkillIcon2 13011001 hero 1 slot -2 of 1 at 0",
        "setCharUnit CharIcon1 U2 hero 1 of 1 at 0",
        "hpGageStart",
        "timeState 0",
        "Timer 1",
        "curTime 0",
        "maxTime 200",
        "star3 0.25",
        "star2 0.5",
        "star1 0.75"};
    EXPECT_EQ(hud.calls, expected);
}

TEST_F(StageSetUp, EnemySlotsSpawnNowOrWaitByTheirTime) {
    BattleStage* stage = map();
    run(0.3);
    // Slot 1 at once with one extra member; slots 2, 4 (time 5) and 5 (time 20) wait; slot 3 is empty.
    auto e1 = CharUnit::getCharUnit("E1");
    ASSERT_TRUE(e1);
    // The count of 2 in the slot includes the leader, which leaves one member under it.
    EXPECT_EQ(e1->patDic.size(), 1u);
    EXPECT_TRUE(has(unitOf("E1")->calls, "monsterParameterSet 12000001"));
    EXPECT_EQ(unitOf("E1")->moveTarget.x, at(stage, "MovePosEnumy1").x);
    EXPECT_FALSE(CharUnit::getCharUnit("E2"));
    EXPECT_FALSE(CharUnit::getCharUnit("E3"));
    // The waiting entries keep slot order: 2, 4, 5. Index 2 is therefore slot 5 with its time of
    // 20.
    ASSERT_EQ(stage->charUnitTimeGenDataList.size(), 3u);
    EXPECT_EQ(stage->charUnitTimeGenDataList[0].IntPos(), 2);
    EXPECT_EQ(stage->charUnitTimeGenDataList[2].MonGenTime(), 20);
    // Slot 7 (time -3) is a castle weapon at once, sharing enemy position 1; the tower sits on WP/1.
    engine::GameObject* weapon = loop.world().find("castleweapon7");
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->transform()->position().x, at(stage, "MovePosEnumy1").x);
    EXPECT_EQ(weapon->tag(), "Enumy");
    auto& calls = weapon->getComponent<StageProbe>()->calls;
    EXPECT_TRUE(has(calls, "castleWeaponParameterSet 10090001"));
    EXPECT_TRUE(has(calls, "setparam 14 45"));
    // The same weapon code behaves differently by origin: placed from an enemy slot it gets no
    // buffStart, while the tower below does.
    EXPECT_FALSE(has(calls, "buffStart"));
    engine::GameObject* tower = loop.world().find("castleweapon1");
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->transform()->parent()->gameObject()->name(), "1");
    EXPECT_TRUE(has(tower->getComponent<StageProbe>()->calls, "buffStart"));
}

TEST_F(StageSetUp, WavesAreReleasedOnlyOnceTheRoundClockPassesTheirTime) {
    BattleStage* stage = map();
    run(0.3);
    // The comparison is strict, so a clock of exactly 5 must hold back a wave timed at 5, and 5.01
    // must release it.
    hud.time = 5.0f;  // the clock stands at the wave's time: not yet
    run(0.5);
    EXPECT_FALSE(CharUnit::getCharUnit("E2"));
    EXPECT_FALSE(has(unitOf("E1")->calls, "timeBattleStart"));
    hud.time = 5.01f;
    run(0.2);
    ASSERT_TRUE(CharUnit::getCharUnit("E2"));
    ASSERT_TRUE(CharUnit::getCharUnit("E4"));
    StageProbe* wave = unitOf("E2");
    EXPECT_EQ(wave->transform()->position().x, at(stage, "MovePosEnumy2").x);  // starts at its move target
    EXPECT_TRUE(has(wave->calls, "barSpriteCharSet 1 key "));
    // Slots 2 and 4 are released together, yet the unit hears one battle start: the message goes
    // out per release, not per wave.
    EXPECT_EQ(std::count(wave->calls.begin(), wave->calls.end(), "timeBattleStart"), 1);
    EXPECT_EQ(stage->charUnitTimeGenDataList.size(), 1u);
    run(0.5);  // nothing more released: no more battle-start calls
    EXPECT_EQ(std::count(wave->calls.begin(), wave->calls.end(), "timeBattleStart"), 1);
    // Releases the next wave without waiting for the clock, which still stands at 5.01 while slot
    // 5 is due at 20.
    stage->stageNextTimeGen();
    run(0.2);
    EXPECT_TRUE(CharUnit::getCharUnit("E5"));
    EXPECT_TRUE(stage->charUnitTimeGenDataList.empty());
    // The second release also reaches units from the earlier wave, so this count grows from 1 to
    // 2.
    EXPECT_EQ(std::count(wave->calls.begin(), wave->calls.end(), "timeBattleStart"), 2);
}

TEST_F(StageSetUp, DestroyingTheMapDropsItsPendingWaves) {
    BattleStage* stage = map();
    run(0.3);
    ASSERT_FALSE(stage->charUnitTimeGenDataList.empty());
    loop.world().destroy(stage->gameObject());
    run(0.1);
    EXPECT_FALSE(BattleStage::battleStage);
    // 30 is past both waiting times, 5 and 20, so a wave that survived the map's destruction would
    // spawn now.
    hud.time = 30;
    run(0.5);
    EXPECT_FALSE(CharUnit::getCharUnit("E2"));
    EXPECT_FALSE(CharUnit::getCharUnit("E5"));
}

TEST_F(StageSetUp, LaterRoundsKeepHeroStatsAndAHeroWithoutHpHasNoFollowers) {
    hud.round = 2;
    // The spaces are deliberate: the entry must still find round row "1002". The round number
    // counts from one, so round 2 takes the second entry.
    hud.rounds = {"1001", " 10 02 "};
    // Stands for a hero who lost all hp in the round before. If the set-up called
    // charParametersSet, the probe would write 1000 over this 0.
    BattleStage::HeroHpSet()[1] = 0;
    map();
    run(0.3);
    StageProbe* hero = unitOf("U2");
    EXPECT_FALSE(has(hero->calls, "charParametersSet 1"));
    EXPECT_FALSE(has(hero->calls, "hpSet"));
    EXPECT_TRUE(CharUnit::getCharUnit("U2")->patDic.empty());
    // hpSet is absent after 0.3 s and present by 0.9 s, so the test fixes that it comes late
    // without fixing the exact frame.
    run(0.6);
    EXPECT_TRUE(has(hero->calls, "hpSet"));
    EXPECT_EQ(std::count(hud.calls.begin(), hud.calls.end(), "timeState 0"), 0);  // the timer runs on
    // Round "1002": slot 2's code has no row; it is logged and slot 3 is still placed.
    EXPECT_TRUE(CharUnit::getCharUnit("E1"));
    EXPECT_FALSE(CharUnit::getCharUnit("E2"));
    EXPECT_TRUE(CharUnit::getCharUnit("E3"));
    EXPECT_TRUE(engine::log::capturedContains("no row with idataindex \"12009999\""));
}

// A hero template with a legacy clip player: placed with its graph paused, the clip player gone and
// its weapon taken off; one frame later the graph runs on and the weapon is put on.
TEST_F(StageSetUp, ALegacyClipPlayerIsSwappedOutWithTheGraphPausedForOneFrame) {
    heroWithLegacyClips();
    map();
    // Stops at the first frame in which the hero exists. A fixed run such as 0.3 s would go past
    // the single paused frame that the next checks look at.
    ASSERT_TRUE(loop.stepUntil([] { return CharUnit::getCharUnit("U2") != nullptr; }, 60));
    engine::GameObject* hero = loop.world().find("13011001");
    ASSERT_NE(hero, nullptr);
    auto& calls = hero->getComponent<StageProbe>()->calls;
    EXPECT_TRUE(runnerOf(hero)->isPaused);
    // Comparing the full list also proves that no weapon has been put on yet.
    EXPECT_EQ(calls, std::vector<std::string>{"weaponRemove"});
    loop.step();
    EXPECT_EQ(hero->getComponent<engine::Animation>(), nullptr);
    EXPECT_FALSE(runnerOf(hero)->isPaused);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[1], "weaponSet 00002001");
}

// A hero from the unit pool wears its last round's weapon: every set-up takes it off before the
// weapon goes on, so the weapons never pile up however many rounds the hero plays.
TEST_F(StageSetUp, AHeroReusedFromThePoolIsDisarmedBeforeEachArming) {
    // The same component comes back from the pool each time, so its recorded calls add up over the
    // rounds. After round 3 the filtered list must hold three pairs of weaponRemove and weaponSet,
    // six entries in strict alternation.
    for (int round = 1; round <= 3; ++round) {
        hud.round = round;
        hud.rounds = {"1001", "1001", "1001"};
        BattleStage* stage = map();
        run(0.3);
        ASSERT_TRUE(CharUnit::getCharUnit("U2"));
        StageProbe* hero = unitOf("U2");
        std::vector<std::string> arms;
        for (const auto& c : hero->calls)
            if (c == "weaponRemove" || c.rfind("weaponSet", 0) == 0) arms.push_back(c);
        std::vector<std::string> expected;
        for (int r = 0; r < round; ++r) expected.insert(expected.end(), {"weaponRemove", "weaponSet 00002001"});
        EXPECT_EQ(arms, expected) << "round " << round;
        // The round change: every unit back to the pool, the map gone.
        for (auto* unit : loop.world().findObjectsOfType<StageProbe>()) pool->Despawn(unit->gameObject(), false);
        CharUnit::charUnitClear();
        loop.world().destroy(stage->gameObject());
        loop.step();
    }
}

// The weapon's "iattrange" on the unit's own graph: 1 or 2 keep the graph's range, 3 or more set it.
TEST_F(StageSetUp, AWeaponRangeOfThreeOrMoreSetsTheGraphsAttackRange) {
    heroWithLegacyClips();
    struct Case {
        const char* range;
        float expected;
    };
    // Covers both sides of the threshold: 2 is the highest range that leaves 1.5 alone and 3 the
    // lowest that replaces it.
    for (const Case& c : {Case{"1", 1.5f}, Case{"2", 1.5f}, Case{"3", 3.0f}, Case{"7", 7.0f}}) {
        SCOPED_TRACE(c.range);
        CharUnit::charUnitClear();
        // Swaps the table before the map is built, because the set-up reads the range from it.
        shell::AutoXmlParser::Instance->xmlData["arms"] =
            shelltest::sheetOf({"iitemdataindex", "iimageindex1", "iattrange"}, {{"20001", "2001", c.range}});
        BattleStage* stage = map();
        run(0.3);
        ASSERT_TRUE(CharUnit::getCharUnit("U2"));
        EXPECT_FLOAT_EQ(attackRange(CharUnit::getCharUnit("U2")->Char()->gameObject()), c.expected);
        loop.world().destroy(stage->gameObject());
        // The hero is destroyed, not returned to the pool, so the next case starts from a new
        // graph with 1.5 and not from the range set here. The lookup needs "U2" still registered,
        // which is why the units are cleared at the top of the loop.
        loop.world().destroy(CharUnit::getCharUnit("U2")->Char()->gameObject());
        run(0.1);
    }
}

// The round's music is one of five tracks drawn from the "battle" stream; destroying the map stops it.
TEST_F(StageSetUp, TheMusicIsDrawnFromTheBattleStreamAndStopsWithTheMap) {
    auto* sound = loop.create("SoundManager")->addComponent<shell::SoundManager>();
    loop.step();
    std::set<std::string> tracks;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // Seeds once to predict the draw and again below to rewind the stream, so that the stage
        // draws the same value. This holds as long as the stage's music is the first thing drawn
        // from "battle"; another draw placed before it would break the prediction.
        engine::Random::seed(seed);
        // The value is scaled and truncated before the remainder picks the track: 0.12345 gives
        // 1234, 1234 % 5 is 4, and the track is "battle_5".
        const int r = static_cast<int>(engine::Random::stream("battle").value() * 10000.0f);
        const std::string expected = "battle_" + std::to_string(r % 5 + 1);
        engine::Random::seed(seed);
        CharUnit::charUnitClear();
        BattleStage* stage = map();
        loop.step();
        EXPECT_EQ(sound->curBgmName, expected);
        tracks.insert(sound->curBgmName);
        loop.world().destroy(stage->gameObject());
        loop.step();
        EXPECT_EQ(sound->curBgmName, "");
    }
    // Guards against a choice that ignores the seed, without requiring all five tracks to turn up
    // in eight draws.
    EXPECT_GE(tracks.size(), 2u);
}

// In the tutorial battle the map waits for the tutorial to start the set-up, and round 1's timer is
// 600 s with stars at the quarters whatever the stage.
TEST_F(StageSetUp, TheTutorialBattleStartsTheSetUpItselfWithATenMinuteTimer) {
    // Must be set before map(), because the controller starts there and would otherwise run the
    // set-up itself.
    tutorials::BattleTutorialControll::isBattleTutorial = true;
    BattleStage* stage = map();
    run(0.3);
    EXPECT_FALSE(CharUnit::getCharUnit("U2"));
    EXPECT_TRUE(hud.calls.empty());
    stage->startSetUp();
    run(0.3);
    EXPECT_TRUE(CharUnit::getCharUnit("U2"));
    // The stage sheet still says 200 for this index, so a maximum of 600 shows that the tutorial
    // overrides it.
    for (const char* call : {"timeState 0", "maxTime 600", "star3 0.25", "star2 0.5", "star1 0.75"})
        EXPECT_TRUE(has(hud.calls, call)) << call;
}

// A started index beginning with '5' is a tribute: its timer comes from "tributestagesetup".
TEST_F(StageSetUp, ATributeIndexReadsTheTributeSetUpSheet) {
    hud.launchValue.form["s_idx"] = "511001";
    // Other numbers than in the normal stage row make the source visible: 100 / 400 = 0.25, 150 /
    // 400 = 0.375 and 300 / 400 = 0.75. The key column also differs, "imissionindex" in place of
    // "istageindex".
    shell::AutoXmlParser::Instance->xmlData["tributestagesetup"] = shelltest::sheetOf(
        {"imissionindex", "itimegauge", "itime1", "itime2", "itime3"}, {{"511001", "400", "100", "150", "300"}});
    map();
    run(0.3);
    for (const char* call : {"maxTime 400", "star3 0.25", "star2 0.375", "star1 0.75"}) EXPECT_TRUE(has(hud.calls, call)) << call;
    EXPECT_FALSE(has(hud.calls, "maxTime 200"));
}

TEST_F(StageSetUp, PositionKeysNeedThreeLevelsAndTheFirstOfADuplicateIsKept) {
    // Builds its own small map and leaves the root inactive. SetSMPos is called directly, so the
    // table is tested without the rest of the set-up.
    engine::GameObject* root = loop.create("BattleMapRoot");
    root->setActive(false);
    engine::GameObject* pos = loop.create("BattlePos", root->transform());
    engine::GameObject* my = loop.create("My", loop.create("StartPos", pos->transform())->transform());
    engine::GameObject* first = loop.create("1", my->transform());
    loop.create("1", my->transform());
    // A child with nothing beneath it cannot form a key of kind, side and number, so the table
    // must end up with one entry.
    loop.create("Shallow", pos->transform());
    auto* stage = root->addComponent<BattleStage>();
    stage->SetSMPos();
    EXPECT_EQ(stage->StagePosDic().size(), 1u);
    EXPECT_EQ(stage->StagePosDic().at("StartPosMy1").get(), first->transform());
    EXPECT_TRUE(engine::log::capturedContains("\"StartPosMy1\" is used twice"));
    // Twelve enemy slots share six positions: slots 1 to 6 map to themselves and 7 to 12 start
    // over, so 7 gives 1 and 12 gives 6.
    for (auto [slot, p] : std::vector<std::pair<int, int>>{{1, 1}, {6, 6}, {7, 1}, {12, 6}}) EXPECT_EQ(stage->enemyPos(slot), p);
}

}  // namespace

}  // namespace tests

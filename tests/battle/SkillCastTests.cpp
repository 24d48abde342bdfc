// Casting active skills: the hero's cast (pause, turn, ring, clip, resume), the dark-screen roll,
// the two content faults (a key without a row, a clip the unit lacks), the event monster's skill
// queue on the wall clock, the skill projectiles and the camera and speed relays. Units are made
// by hand: a hero with a game model whose group children play the clips, monsters with a library
// model and their own clips, and a stage with its "Mapinfo" for the range rings.
#include "RecordingHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CameraTween.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/SkillCast.h"
#include "bremto/BHManager.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/ShakeLevel.h"
#include "bremto/SkillObjectSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "models/MorvaneCharacters.h"
#include "shell/Char.h"
#include "shell/SheetFixture.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/Vector3Parameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using battle::CharBattle;
using battle::SkillCast;
using engine::Vec3;
namespace sm = StateMachine;

namespace tests {

namespace {

// The rows in SetUp are matched to these names by position, so a column added here needs a cell at
// the same place in each row.
const std::vector<std::string> kSkillColumns{"idataindex", "itargetscale", "iactionindex", "iactionindex1",
                                             "sexplosionsound", "sdiscription", "sdiscriptioneng", "iimageindex"};
// Positional as well. The tests depend mostly on the two time skill keys with their interval, the
// two HP skill keys with their step, and the pause in the last column.
const std::vector<std::string> kEventColumns{
    "idataindex", "ihp", "iatt", "idef", "iskilldef", "pcritical", "itype", "ishootindex", "iattdistance", "iattspeed",
    "pdodge", "ipassiveindex1", "srandomtext1", "srandomtext2", "srandomtext3", "srandomtext4",
    "srandomtext5", "srandomtext6", "itimeskillindex1", "itimeskillindex2", "iskilltimeuse", "ihpskillindex1",
    "ihpskillindex2", "iskillhpuse", "idelaytime"};

// Hero slots: 0 a ring of 5 and clips "03"/"04"; 1 no ring, no special clip; 2 a negative ring
// and a clip nobody has; 3 a key without a row.
const std::vector<int> kHeroSkills{99060001, 99060003, 99060004, 99069999, -1};

class SkillCastTest : public ::testing::Test {
protected:
    // Fills the tables before any unit reads them, then builds the stage, the graph and the
    // one-hero user data. Everything is in place before the first step starts the components.
    void SetUp() override {
        engine::log::clearCaptured();
        battle::CharUnit::charUnitClear();
        loop.world().tags().addTag("My");
        loop.world().tags().addTag("Enumy");
        auto& store = shelltest::tableStore(loop);
        store.xmlData["activeskill"] = shelltest::sheetOf(
            kSkillColumns, {{"99060001", "5", "03", "04", "boom", "Slash", "Slash", "SkillShot"},
                            {"99060003", "0", "-1", "04", "boom", "Guard", "Guard", "-1"},
                            {"99060004", "-1", "03", "09", "boom", "Odd", "Odd", "NoSuchShot"},
                            {"99061001", "0", "-1", "05", "boom", "Roar", "Roar", "SkillShot"},
                            {"99061002", "0", "-1", "06", "boom", "Stomp", "Stomp", "-1"}});
        // The first monster draws between two keys every 10 s. The second has the same key twice
        // and a 1 s interval, so the draw cannot change the result. The third has no time skills
        // but an HP step of 500 and no pause.
        store.xmlData["eventbossmob"] = shelltest::sheetOf(
            kEventColumns,
            {{"15009001", "3000", "10", "0", "0", "0", "1", "-1", "1", "100", "0", "-1", "a", "b", "c", "d", "e", "f", "99061001", "99061002", "10",
              "-1", "-1", "999999", "3"},
             {"15009002", "3000", "10", "0", "0", "0", "1", "-1", "1", "100", "0", "-1", "a", "b", "c", "d", "e", "f", "99061001", "99061001", "1",
              "-1", "-1", "999999", "3"},
             {"15009003", "3000", "10", "0", "0", "0", "1", "-1", "1", "100", "0", "-1", "a", "b", "c", "d", "e", "f", "-1", "-1", "1", "99061002",
              "99061002", "500", "0"}});
        // The shot flies for 0.5 s and then plays "hit". Automatic play is off, so a playing clip
        // proves that the shot itself started it.
        loop.writeContent("Resources/QD/Prefab/SkillShot.prefab",
                          R"({"name": "SkillShot", "components": [
                               {"type": "SkillObjectSupport", "fields": {"time": 0.5, "aniName": "hit"}},
                               {"type": "Animation", "fields": {"clipList": "QD/Anim/Shot", "playAutomatically": false}}]})");
        loop.writeContent("Resources/QD/Anim/Shot.json", R"({"clips": [{"name": "hit", "length": 1.0, "wrapMode": "once"}]})");
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        auto* registry = loop.create("BH")->addComponent<models::bremto::BHManager>();
        registry->materialsDic["BackScreen"] = {std::make_shared<engine::Material>("Dark"),
                                                std::make_shared<engine::Material>("Light")};
        engine::GameObject* root = loop.create("BattleMapRoot");
        stage = root->addComponent<battle::BattleStage>();
        stage->isPlunderMap = true;  // no round set-up
        // The ring's parent is made under "Mapinfo"; without it a cast shows no ring.
        loop.create("Mapinfo", root->transform());
        loop.create("MapTexture", root->transform());
        graph->name = "Unit";
        graph->AddState<sm::State>("Idle", "idle");
        for (const char* b : {"isAI", "isPlayerMove", "AnyState", "isBattle"}) graph->AddParameter<sm::BoolParameter>(b);
        graph->AddParameter<sm::Vector3Parameter>("MoveV3");
        battle::BattleHudLink::setCurrent(&hud);
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::Char hero;
        hero.charIndex = 1;
        for (size_t i = 0; i < kHeroSkills.size(); ++i) hero.skillSet[i] = kHeroSkills[i];
        // The hero is the only entry, at position 0, although its charIndex is 1; hero() calls
        // setCharInfo(0).
        shell::UserData::userInfo->charList = {hero};
        loop.step();
        // Comes after the step, because the routine has to be running before it can be stopped.
        stage->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
    }
    // Undoes the static state: the current link, the unit registry, the user data and the camera's
    // owner would otherwise reach the next test, and two of them refer to objects of this one.
    void TearDown() override {
        battle::BattleHudLink::setCurrent(nullptr);
        battle::CharUnit::charUnitClear();
        shell::UserData::userInfo = nullptr;
        models::bremto::OvrinChar::curTweenObject.reset();
        loop.world().clock().setTimeScale(1);
    }

    static engine::AnimationClip clip(float length) {
        engine::AnimationClip c;
        c.length = length;
        return c;
    }
    void withGraph(engine::GameObject* g) {
        g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
    }

    // The hero: a game model whose group children "Body" and "Head" play "03" (1.5 s) and "04" (1 s).
    CharBattle* hero() {
        engine::GameObject* g = loop.create("13011005");
        engine::GameObject* group = loop.create("Model", g->transform());
        for (const char* part : {"Body", "Head"}) {
            auto* anim = loop.create(part, group->transform())->addComponent<engine::Animation>();
            anim->addClip(clip(1.5f), "03");
            anim->addClip(clip(1.0f), "04");
        }
        g->addComponent<models::MorvaneCharacters>()->animationgroup = engine::Ref<engine::Transform>(group->transform());
        g->addComponent<engine::NavMeshAgent>();
        withGraph(g);
        auto* u = g->addComponent<CharBattle>();
        g->setTag("My");
        u->setCharInfo(0);
        loop.step();
        return u;
    }
    // An event monster of a row, with a library model and its own clips "05" (2 s) and "06" (1 s).
    CharBattle* monster(const std::string& index) {
        engine::GameObject* g = loop.create("Mob" + index);
        g->addComponent<models::bremto::OvrinChar>()->charType = models::bremto::OvrinChar::Type::Monster;
        auto* anim = g->addComponent<engine::Animation>();
        anim->addClip(clip(2.0f), "05");
        anim->addClip(clip(1.0f), "06");
        withGraph(g);
        auto* u = g->addComponent<CharBattle>();
        g->setTag("Enumy");
        loop.step();
        u->monsterParameterSet(index);
        u->isBattleStart = true;
        return u;
    }
    static sm::StateMachineBehaviour* runner(CharBattle* u) { return u->gameObject()->getComponent<sm::StateMachineBehaviour>(); }
    static engine::Value param(CharBattle* u, const std::string& name) {
        return runner(u)->executingStateMachine->GetPrameter(name)->Boxed();
    }
    static bool playing(engine::GameObject* g, const std::string& path, const std::string& clipName) {
        return g->transform()->find(path)->gameObject()->getComponent<engine::Animation>()->isPlaying(clipName);
    }
    // The first child of the temporary UI parent, or null if there is no parent or no ring is
    // showing.
    engine::GameObject* ring() const {
        engine::Transform* parent = stage->TempUIParent();
        return parent && parent->childCount() > 0 ? parent->child(0)->gameObject() : nullptr;
    }
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::TestLoop loop;
    std::shared_ptr<sm::StateMachine> graph = std::make_shared<sm::StateMachine>();
    battle::BattleStage* stage = nullptr;
    RecordingHudLink hud;
};

TEST_F(SkillCastTest, AHeroCastPausesTurnsPlaysTheClipEverywhereAndResumesAfterIt) {
    CharBattle* u = hero();
    // The three parameters start at the opposite of what the cast should leave behind, so the
    // checks at the end cannot pass on untouched values.
    u->setParameter("isAI", engine::Value(false));
    u->setParameter("isPlayerMove", engine::Value(true));
    u->setParameter("MoveV3", engine::Value(Vec3{4, 0, 4}));
    const Vec3 p{0, 0, 6};
    u->skillUse(0, p);
    // All of this holds within the call itself, before a single step: the graph is paused, the
    // agent stopped, and the clip plays on both parts.
    EXPECT_TRUE(runner(u)->isPaused);
    EXPECT_TRUE(u->isSkillUesing);
    EXPECT_EQ(u->skillIndex, 0);
    EXPECT_EQ(u->target, p);
    EXPECT_EQ(u->skillTargetPos, p);
    EXPECT_TRUE(u->agent()->isStopped());
    EXPECT_TRUE(playing(u->gameObject(), "Model/Body", "04"));
    EXPECT_TRUE(playing(u->gameObject(), "Model/Head", "04"));
    // The turn toward p takes 0.3 s.
    run(0.35);
    // The target lies straight along +z from the hero at the origin, so the finished turn must
    // give the forward (0, 0, 1).
    EXPECT_NEAR((u->transform()->forward() - Vec3{0, 0, 1}).magnitude(), 0.0f, 0.02f);
    // The clip lasts 1 s; the cast ends 0.1 s after it.
    run(0.65);
    // One second has passed, the full length of "04", and the cast is still on; at 1.15 s the 0.1
    // s margin is over as well.
    EXPECT_TRUE(u->isSkillUesing);
    run(0.15);
    EXPECT_FALSE(u->isSkillUesing);
    EXPECT_FALSE(runner(u)->isPaused);
    EXPECT_EQ(u->skillIndex, -1);
    EXPECT_EQ(*param(u, "isAI").get<bool>(), true);
    EXPECT_EQ(*param(u, "isPlayerMove").get<bool>(), false);
    EXPECT_EQ(*param(u, "AnyState").get<bool>(), true);
    EXPECT_EQ(*param(u, "MoveV3").get<Vec3>(), (Vec3{}));
}

// Row radius 5 gives a scale of 2.0, a factor of 0.4. A radius of 0 and one of -1 both give no
// ring at all.
TEST_F(SkillCastTest, TheRingFollowsTheRowsRadius) {
    struct Case {
        int slot;
        // An empty value means that no ring is expected.
        std::optional<float> scale;
    };
    for (const Case c : {Case{0, 2.0f}, Case{1, std::nullopt}, Case{2, std::nullopt}}) {
        SCOPED_TRACE(c.slot);
        CharBattle* u = hero();
        u->skillUse(c.slot, {1, 0, 2});
        engine::GameObject* r = ring();
        if (!c.scale) {
            EXPECT_EQ(r, nullptr);
        } else {
            ASSERT_NE(r, nullptr);
            auto* sprite = r->getComponent<engine::ui::Sprite>();
            EXPECT_EQ(sprite->spriteName(), "Skill_Range");
            EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
            EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
            EXPECT_EQ(r->layer(), loop.world().tags().nameToLayer("Default"));
            EXPECT_EQ(r->transform()->localScale(), (Vec3{*c.scale, *c.scale, *c.scale}));
            const Vec3 e = r->transform()->localEulerAngles();
            // A quarter turn about x lays the sprite flat on the ground.
            EXPECT_NEAR(e.x, 90.0f, 0.01f);
            EXPECT_NEAR((r->transform()->position() - Vec3{1, 0, 2}).magnitude(), 0.0f, 1e-4f);
            // Brackets the ring's lifetime: it still shows after 2.3 s and is gone by 2.5 s.
            run(2.3);
            EXPECT_NE(ring(), nullptr);
            run(0.2);
            EXPECT_EQ(ring(), nullptr);
        }
        // Lets the cast finish before the hero is removed, so each slot starts with a fresh unit
        // and no ring left over.
        run(2.5);
        loop.world().destroyImmediate(u->gameObject());
    }
}

TEST_F(SkillCastTest, TheRingsParentIsMadeOnceUnderMapinfoAtFiveTimesTheUiScale) {
    engine::GameObject* game = loop.create("GameScene");
    // Must exist before the first TempUIParent call, since the scale is taken when the parent is
    // made: (0.5, 0.25, 1) times 5 is (2.5, 1.25, 5).
    loop.create("UI Root", game->transform())->transform()->setLocalScale({0.5f, 0.25f, 1});
    engine::Transform* parent = stage->TempUIParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->parent()->gameObject()->name(), "Mapinfo");
    EXPECT_EQ(parent->localScale(), (Vec3{2.5f, 1.25f, 5}));
    EXPECT_NE(parent->gameObject()->getComponent<engine::ui::Panel>(), nullptr);
    // The second call returns the same object instead of making another.
    EXPECT_EQ(stage->TempUIParent(), parent);
    // A map without "Mapinfo" has none, and a cast there shows no ring.
    loop.world().destroyImmediate(engine::GameObject::find("BattleMapRoot")->transform()->find("Mapinfo")->gameObject());
    engine::GameObject* other = loop.create("OtherMap");
    auto* bare = other->addComponent<battle::BattleStage>();
    bare->isPlunderMap = true;
    loop.step();
    bare->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
    EXPECT_EQ(bare->TempUIParent(), nullptr);
    EXPECT_EQ(engine::log::capturedCount("no \"Mapinfo\""), 1u);
    CharBattle* u = hero();
    u->skillUse(0, {0, 0, 3});
    EXPECT_TRUE(u->isSkillUesing);
    // Searches the whole world, so a ring placed under some other parent would be found too.
    EXPECT_TRUE(loop.world().findObjectsOfType<engine::ui::Sprite>().empty());
}

// With `endCri` at 0.3 the expected share is 0.15, half of that value. Over 4000 draws the
// standard deviation is about 0.006, so the tolerance of 0.02 leaves more than three of them.
TEST_F(SkillCastTest, TheDarkScreenClipComesOnAboutOneCastInSevenAndNeverOverTheDarkScreen) {
    CharBattle* u = hero();
    u->stats.endCri = 0.3f;
    // Asks for the clip directly: no cast starts and no time passes, so thousands of draws stay
    // cheap.
    SkillCast cast(*u);
    int special = 0;
    const int casts = 4000;
    for (int i = 0; i < casts; ++i) {
        const std::string c = cast.heroClip("99060001");
        if (c == "03") {
            ++special;
            // Choosing the special clip also darkens the screen. The name is reset after it
            // because over a dark screen heroClip always answers "04", which would spoil the
            // share.
            EXPECT_TRUE(stage->isBlackScreen);
            stage->setBackMatName("");
        } else {
            EXPECT_EQ(c, "04");
        }
    }
    EXPECT_NEAR(static_cast<double>(special) / casts, 0.15, 0.02);
    stage->setBackScreen();
    // The screen stays dark through the whole loop, so even 500 draws give no special clip.
    for (int i = 0; i < 500; ++i) EXPECT_EQ(cast.heroClip("99060001"), "04");
    stage->setBackMatName("");
    u->stats.endCri = 2.0f;  // the roll always succeeds, but the row has no dark-screen clip
    for (int i = 0; i < 50; ++i) EXPECT_EQ(cast.heroClip("99060003"), "04");
}

TEST_F(SkillCastTest, AKeyWithoutARowCastsNothingAndAMissingClipEndsAfterTheMargin) {
    CharBattle* u = hero();
    // Three ways to have no skill: a key without a row, a slot holding -1, and a slot that SetUp
    // never filled.
    for (int slot : {3, 4, 7}) {
        SCOPED_TRACE(slot);
        u->skillUse(slot, {0, 0, 5});
        // A refused cast must leave no trace: no pause, no index, no target and no ring.
        EXPECT_FALSE(u->isSkillUesing);
        EXPECT_FALSE(runner(u)->isPaused);
        EXPECT_EQ(u->skillIndex, -1);
        EXPECT_EQ(u->target, (Vec3{}));
        EXPECT_EQ(ring(), nullptr);
    }
    EXPECT_GE(engine::log::capturedCount("99069999"), 1u);
    // Clears the capture so that the count below belongs to the next cast alone.
    engine::log::clearCaptured();
    u->skillUse(2, {0, 0, 5});
    EXPECT_EQ(engine::log::capturedCount("no skill clip \"09\""), 1u);
    EXPECT_TRUE(u->isSkillUesing);
    // The cast still begins, but with no clip to wait for it lasts only the 0.1 s margin: on at
    // 0.05 s, over by 0.15 s.
    run(0.05);
    EXPECT_TRUE(u->isSkillUesing);
    run(0.1);
    EXPECT_FALSE(u->isSkillUesing);
    EXPECT_FALSE(runner(u)->isPaused);
}

// Each cast of a monster: the key and the wall-clock second it began.
struct Cast {
    std::string key;
    double at;
};

// Steps the world and records a cast whenever `isSkillUesing` goes from false to true between two
// steps. A cast already running at the start counts as beginning at the first step, and one that
// follows another within a single step is not seen as new.
std::vector<Cast> castsOver(engine::TestLoop& loop, CharBattle* u, double seconds) {
    std::vector<Cast> casts;
    bool was = false;
    const int64_t start = loop.world().clock().nowTicks();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        loop.step();
        // Ticks are 100 ns long, so dividing by 1e7 gives seconds.
        if (u->isSkillUesing && !was)
            casts.push_back({u->curUseSkillIndex, static_cast<double>(loop.world().clock().nowTicks() - start) / 1e7});
        was = u->isSkillUesing;
    }
    return casts;
}

TEST_F(SkillCastTest, AnEventMonstersTimeSkillsComeByTheWallClockAndWaitForTheLastClip) {
    struct Case {
        std::string monster;
        double seconds;
        size_t casts;
        double minGap, maxGap;
    };
    // Every 10 s; every 1 s queued but cast only after the 2 s clip and the 3 s pause; never.
    const std::vector<Case> cases{{"15009001", 35, 3, 9.9, 10.2}, {"15009002", 22, 5, 4.9, 5.2}, {"15009003", 12, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        // The queue runs only while an own unit is up, so each case needs a hero.
        hero();
        CharBattle* m = monster(c.monster);
        auto casts = castsOver(loop, m, c.seconds);
        // The count has to match before the gaps mean anything; with fewer than two casts the loop
        // below checks nothing.
        ASSERT_EQ(casts.size(), c.casts);
        for (size_t i = 1; i < casts.size(); ++i) {
            EXPECT_GE(casts[i].at - casts[i - 1].at, c.minGap);
            EXPECT_LE(casts[i].at - casts[i - 1].at, c.maxGap);
        }
        if (!casts.empty()) {
            EXPECT_GE(casts[0].at, 1.0);
        }
        loop.world().destroyImmediate(m->gameObject());
    }
}

// Each pass draws one of two keys. If the first is "-1" the second is taken every time, but a draw
// that falls on a second key of "-1" queues nothing, so "A" alone still gets only half of the
// passes.
TEST_F(SkillCastTest, TheQueuePicksTheFirstKeyOnAHighDrawAndSkipsNone) {
    struct Case {
        std::string first, second;
        double firstShare, secondShare;
    };
    const std::vector<Case> cases{{"A", "B", 0.5, 0.5}, {"-1", "B", 0.0, 1.0}, {"A", "-1", 0.5, 0.0}, {"-1", "-1", 0, 0}};
    CharBattle* m = monster("15009001");
    // The monster's own routine would add keys to the same list and disturb the count.
    m->stopAllRoutines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " " + c.second);
        m->timeSkillIndex1 = c.first;
        m->timeSkillIndex2 = c.second;
        m->skillIndexList.clear();
        // The next cast is put out of reach, so keys stay in the list instead of being used up.
        m->nextSkillCoolTime = INT64_MAX;  // queue only
        m->timeSkilluseTime = 0;
        m->lastSkilluseTime = 0;
        const int passes = 2000;
        // The pass number serves as the time in ticks. With an interval of 0 each pass is due, so
        // 2000 passes make 2000 draws.
        for (int i = 1; i <= passes; ++i) SkillCast(*m).queuePass(i);
        const auto count = [&](const std::string& k) { return std::count(m->skillIndexList.begin(), m->skillIndexList.end(), k); };
        EXPECT_NEAR(static_cast<double>(count(c.first)) / passes, c.firstShare, 0.05);
        EXPECT_NEAR(static_cast<double>(count(c.second)) / passes, c.secondShare, 0.05);
        EXPECT_EQ(count("-1"), 0);
    }
}

// The mark starts at 3000, so 2500 is not yet below the step and 2499 is. The mark then moves to
// 2499 rather than 2500, which puts the next limit at 1999: 1999 casts nothing and 1998 does.
TEST_F(SkillCastTest, HpSkillsComeEachTimeTheMonsterLosesTheStepFromTheLastMark) {
    hero();
    CharBattle* m = monster("15009003");
    // Set to false so that the last check can tell a monster's cast from a hero's, which ends by
    // setting it to true.
    m->setParameter("isAI", engine::Value(false));
    struct Step {
        int hp;
        size_t castsSoFar;
    };
    // 3000 HP and a step of 500: the first below 2500, the next below the HP of that moment - 500.
    size_t total = 0;
    for (const Step s : {Step{2600, 0}, Step{2500, 0}, Step{2499, 1}, Step{2100, 1}, Step{1999, 1}, Step{1998, 2}}) {
        SCOPED_TRACE(s.hp);
        m->stats.curHp = s.hp;
        // 1.5 s outlasts the 1 s clip and its margin, so a cast from one HP value is over before
        // the next is set.
        total += castsOver(loop, m, 1.5).size();
        EXPECT_EQ(total, s.castsSoFar);
    }
    // Both HP keys of this row are the same, so the result does not depend on a draw.
    EXPECT_EQ(m->curUseSkillIndex, "99061002");
    // "skill_" ends the cast and leaves the graph's parameters.
    EXPECT_FALSE(m->isSkillUesing);
    EXPECT_FALSE(runner(m)->isPaused);
    EXPECT_EQ(*param(m, "isAI").get<bool>(), false);
}

// The hero goes down at 0.5 s, before the first 1 s interval is over, and is up again a second
// later. This monster would otherwise cast about every 5 s, so 12 s without a cast show that the
// queue does not resume.
TEST_F(SkillCastTest, TheQueueStopsForGoodOnceNoOwnUnitIsUp) {
    CharBattle* h = hero();
    CharBattle* m = monster("15009002");
    run(0.5);
    h->gameObject()->setActive(false);
    run(1);
    h->gameObject()->setActive(true);
    EXPECT_TRUE(castsOver(loop, m, 12).empty());
}

TEST_F(SkillCastTest, ProjectilesFlyToTheTargetOneAtATimeAndExtrasAlways) {
    CharBattle* h = hero();
    // Set by hand instead of through a cast; the shots take their destination from here.
    h->target = {0, 0, 8};
    const auto shots = [&] { return loop.world().findObjectsOfType<models::bremto::SkillObjectSupport>().size(); };
    hud.skillRangeTargetName = "SkillShot";
    h->rangeSkillObjectFire_Target();
    engine::GameObject* shot = h->curFireObject.get();
    ASSERT_NE(shot, nullptr);
    // Ignored while the first shot is in flight, so the count stays at 1; the two extra shots
    // below do not look at `curFireObject`.
    h->rangeSkillObjectFire_Target();
    EXPECT_EQ(shots(), 1u);
    h->rangeSkillObjectFire_Add();
    h->rangeSkillObjectFire_Add();
    EXPECT_EQ(shots(), 3u);
    // Half of the 0.5 s flight over 8 units puts the shot at 4. One frame covers about 0.27 units,
    // which the tolerance of 0.3 allows for.
    run(0.25);
    EXPECT_NEAR(shot->transform()->position().z, 4.0f, 0.3f);
    run(0.3);
    EXPECT_NEAR((shot->transform()->position() - h->target).magnitude(), 0.0f, 1e-3f);
    // Cleared on arrival so that the next shot can be fired, although the object itself is still
    // there to play its impact.
    EXPECT_FALSE(h->curFireObject);
    // Each one plays its impact clip at the end of its flight, the extras by themselves.
    for (auto* s : loop.world().findObjectsOfType<models::bremto::SkillObjectSupport>())
        EXPECT_TRUE(s->gameObject()->getComponent<engine::Animation>()->isPlaying("hit"));
    // Without a name or a template nothing flies.
    for (const char* name : {"", "-1", "NoSuchShot"}) {
        hud.skillRangeTargetName = name;
        h->rangeSkillObjectFire_Target();
        h->rangeSkillObjectFire_Add();
        EXPECT_FALSE(h->curFireObject);
        EXPECT_EQ(shots(), 3u);
    }
    // A library model takes the projectile of the monster skill it casts.
    CharBattle* m = monster("15009003");
    // The row of this key names "SkillShot", while the HUD still holds "NoSuchShot" from the loop
    // above, so the projectile can only come from the row.
    m->curUseSkillIndex = "99061001";
    m->rangeSkillObjectFire_Target();
    EXPECT_TRUE(m->curFireObject);
}

TEST_F(SkillCastTest, TheSpeedRelayFollowsTheCameraOwnerAndEveryRelayNeedsTheCameraTween) {
    CharBattle* u = hero();
    shell::UserData::userInfo->setGameSpeed(1.7f);
    // No battle camera: nothing changes, none is made.
    u->messageSpeedControl(0.5f);
    u->messageCameraShake(models::bremto::ShakeLevel(1, 1));
    u->messageCameraReset();
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 1.0);
    EXPECT_EQ(engine::GameObject::find("Game Camera"), nullptr);
    // The camera is found by its place under "Mapinfo", so both levels are built before
    // CameraTween::My() is asked.
    engine::GameObject* camera = loop.create("Camera", engine::GameObject::find("Mapinfo")->transform());
    loop.create("Game Camera", camera->transform());
    ASSERT_NE(battle::CameraTween::My(), nullptr);
    u->messageSpeedControl(0.5f);
    // A unit that does not own the camera has its value multiplied by the game speed: 0.5 times
    // 1.7 is 0.85.
    EXPECT_NEAR(loop.world().clock().timeScale(), 0.85, 1e-6);
    // Makes the same unit the owner. Its value then becomes the time scale as it stands, 0.5,
    // without the game speed.
    models::bremto::OvrinChar::curTweenObject = engine::Ref<engine::GameObject>(u->gameObject());
    u->messageSpeedControl(0.5f);
    EXPECT_NEAR(loop.world().clock().timeScale(), 0.5, 1e-6);
}

}  // namespace

}  // namespace tests
